#pragma once

#include <string>
#include <vector>

namespace bench {

/// Something measured, and the most that it may be.
struct Figure {
    std::string name;
    double value;
    double target;
    std::string unit;
    std::vector<std::string> remarks{};
};

using Figures = std::vector<Figure>;

// Each of these wants a process in which nothing has run yet.
Figures wholeFrame();
Figures crowdedStep();
Figures lateStep();
Figures killSave();
Figures launch();
Figures firstEntry();
Figures soundBank();
Figures peakMemory();
Figures memoryGrowth();

}  // namespace bench
