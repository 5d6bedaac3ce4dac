// Where a picture drawn in code sits in its image: the view (picture units,
// y up) that fills the image, and the image's size in pixels. The pixel size
// is kept as small as the picture is shown so start-up rasterising stays cheap;
// the view and pixel aspects match so nothing is stretched.
#pragma once

#include "platform/render/PictureRect.h"

namespace art {

struct PictureFrame {
    platform::PictureRect view;
    int widthPx = 0;
    int heightPx = 0;
};

}  // namespace art
