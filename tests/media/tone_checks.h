#pragma once

#include <vector>

#include "sound_analysis.h"
#include "wave_fixtures.h"

namespace mediatest {

// `segment` of the mixed output is `tone`: its length (within 10%), its level on both channels
// (within 15%; a mono tone is as loud on each channel as it was) and its pitch (within 2%).
void expectSoundsLikeTone(const std::vector<float>& out, const sound::Segment& segment,
                          const fixtures::Tone& tone);

}  // namespace mediatest
