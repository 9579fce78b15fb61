#include "scenes/DeviceServices.h"

#include "device/DontDestroyOn_load.h"
#include "device/FPSDisplay.h"
#include "device/FirebaseInitilization.h"
#include "device/MemoryAdvisor.h"
#include "device/UseOfPrefListner.h"
#include "scenes/SceneKit.h"
#include "ui/Canvas.h"

namespace fb {

void DeviceServices::build(World& world) {
  SceneKit kit(world);
  kit.object("MemoryAdvisor").addComponent<Korvane::Quality::MemoryAdvisor>();
  kit.object("FirebaseInitilization").addComponent<FirebaseInitilization>().ShowDebugs = false;
  // The counter's canvas is what the window draws over every scene, so it stays whatever the
  // counter itself does.
  GameObject& canvas = kit.object("FPSCanvas");
  canvas.addComponent<Canvas>().sortingOrder = 100;
  canvas.addComponent<DontDestroyOn_load>();
  canvas.addComponent<FPSDisplay>().fpsText = &kit.text("FPSText", &canvas, "");
  // In the top right corner, clear of the banners' strips in the middle and of the coins.
  SceneKit::layout(canvas.getComponent<FPSDisplay>()->fpsText->gameObject(), {1.0f, 0.0f},
                   {-8.0f, 2.0f}, {130.0f, 22.0f});
  kit.object("PrefListner").addComponent<Korvane::UseOfPrefListner>();
}

}  // namespace fb
