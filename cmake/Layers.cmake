# The folders of src/ and what each may include besides its own files. Every
# arrow points down: a folder never includes one above it. The build checks
# this table (CheckLayers.cmake) and links one library per folder the same way.
#
# "platform" stands for every folder of the engine layer. Input sits above ui:
# the on-screen joystick is a canvas widget and device pointers are mapped to
# canvas units, while the canvas itself only needs the pointer event it routes.
set(SKYLULL_LAYERS
  "app            : scenes menus creative player enemies scoring progression localization art shared platform"
  "scenes         : menus creative player enemies scoring progression localization art shared platform"
  "menus          : player enemies scoring progression localization art shared platform"
  "creative       : player enemies scoring progression localization art shared platform"
  "player         : enemies scoring progression localization art shared platform"
  "enemies        : scoring progression localization art shared platform"
  "scoring        : progression localization art shared platform"
  "progression    : localization art shared platform"
  "localization   : art shared platform"
  "art            : shared platform"
  "shared         : platform"
  "platform/engine: platform/window platform/physics platform/render platform/ui platform/input platform/audio platform/prefs platform/ads platform/device platform/text platform/core"
  "platform/window: platform/input platform/ui platform/render platform/device platform/text platform/core"
  "platform/ads   : platform/ui platform/render platform/input platform/device platform/text platform/core"
  "platform/input : platform/ui platform/render platform/device platform/text platform/core"
  "platform/ui    : platform/render platform/device platform/text platform/core"
  "platform/render: platform/core"
  "platform/physics: platform/core"
  "platform/audio : platform/core"
  "platform/device: platform/prefs platform/core"
  "platform/prefs : platform/core"
  "platform/text  : platform/core"
  "platform/core  :"
)
