#pragma once

#include "bake/job.h"

namespace bake {

/// The music, effects and voices of `art/audio`.
std::vector<Job> soundJobs(const fs::path& art);

}  // namespace bake
