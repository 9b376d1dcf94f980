// The listener object: a single one is kept across screens for the whole run.
#pragma once

#include "platform/behaviour.h"

class AudioListener : public cin::Behaviour {
  public:
    void onCreate() override;
};
