// Puts the picture decoders on their worker threads for the life of the guard, also on the virtual clock,
// where they decode inline otherwise.
#pragma once

#include "platform/io/ImageDecodePool.h"

namespace tarsel::test {

class DecodeWorkersOn {
  public:
    DecodeWorkersOn() : _previous(ImageDecodePool::mode()) {
        ImageDecodePool::setMode(ImageDecodePool::Mode::Workers);
    }
    ~DecodeWorkersOn() { ImageDecodePool::setMode(_previous); }
    DecodeWorkersOn(const DecodeWorkersOn&) = delete;
    DecodeWorkersOn& operator=(const DecodeWorkersOn&) = delete;

  private:
    ImageDecodePool::Mode _previous;
};

}  // namespace tarsel::test
