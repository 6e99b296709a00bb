#pragma once

#include "engine/display/button.h"
#include "engine/display/shape.h"
#include "engine/runtime.h"
#include "support/fake_host.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace support {

/// The fixture of a test of the engine, with no game on it.
class BareEngine : public testing::Test {
protected:
    void step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            runtime.step();
    }
    /// A square with sides of 100.
    engine::Shape& addSquare(engine::Vec2 centre = {})
    {
        return stage.sceneLayer.add<engine::Shape>(engine::Rect::around(centre, {100, 100}), engine::Paint{});
    }
    /// A callback that writes to the log.
    std::function<void()> note(const std::string& entry)
    {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> log;
    ScratchFolder folder;
    FakeGraphics graphics;
    FakeAudio audio;
    FakeDevice device;
    engine::Runtime runtime{graphics, audio, device, folder.path};
    engine::Stage& stage = runtime.stage;
};

}  // namespace support
