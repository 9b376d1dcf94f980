// Makes one layout unit of its screen one display pixel.
#pragma once

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class PixelCanvas : public cin::Behaviour {
  public:
    cin::Ref<cin::CanvasScaler> scaler;

    void onStart() override;
};
