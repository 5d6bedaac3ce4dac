// What the ad service tells the behaviours that listen to it. Reports reach
// listeners on the main thread between frames, never inside another
// behaviour's call, so a listener may change scene objects and preferences.
#pragma once

#include <string>

namespace platform {

// How a shown video ended.
enum class ShowResult { Failed, Skipped, Finished };

class AdListener {
  public:
    virtual ~AdListener() = default;
    // `placement` has loaded and can be shown.
    virtual void onAdsReady(const std::string& placement) = 0;
    virtual void onAdsDidError(const std::string& message) = 0;
    // A video of `placement` has opened.
    virtual void onAdsDidStart(const std::string& placement) = 0;
    virtual void onAdsDidFinish(const std::string& placement, ShowResult result) = 0;
};

}  // namespace platform
