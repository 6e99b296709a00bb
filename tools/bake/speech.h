#pragma once

#include "bake/job.h"

namespace bake {

/// The heroes' lines, from the tables in this folder. Throws unless these hold exactly the takes that the game plays.
std::vector<Job> speechJobs(const fs::path& folder);

}  // namespace bake
