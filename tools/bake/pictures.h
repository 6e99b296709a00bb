#pragma once

#include "bake/job.h"

namespace bake {

/// The sprite sheets and portraits of `art/figures`, and the still pictures of `art/images`.
std::vector<Job> pictureJobs(const fs::path& art);

}  // namespace bake
