#pragma once

#include <memory>

#include "media/output_backend.h"

namespace media {

class Mixer;

// When no SDL driver works at all: a thread that mixes into nothing at the device's pace, so
// blocks still come back on time and players end as they would with sound.
std::unique_ptr<OutputBackend> openNullOutput(Mixer& mixer);

}  // namespace media
