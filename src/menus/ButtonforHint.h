// The game screen's level label: the level number of the level type being played.
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "platform/ui.h"

class ButtonforHint : public cin::Behaviour {
  public:
    cin::Ref<cin::Text> levelText;
    std::string levelS;

    // The registered level label; absent once its screen has ended.
    static cin::Ref<ButtonforHint> bfh;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    // Recomputes levelS from the stored level type and its counter.
    void lvlt();
    // Writes levelS into levelText.
    void lvltext();
    void mainL();
};
