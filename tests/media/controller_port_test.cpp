#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "media/ControllerPort.h"
#include "media/PadCodes.h"

// The real back-end's controller path, driven by the window system's own virtual
// controllers: what its mapping database makes of them arrives as the game's pad events.
namespace {
class ControllerPortTest : public testing::Test {
protected:
    void SetUp() override {
        media::StartControllers();
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) GTEST_SKIP() << "no controller support: " << SDL_GetError();
        Pump();  // whatever the machine has plugged in is taken first; the test needs it gone
        if (!events_.empty()) GTEST_SKIP() << "a controller is plugged into this machine";
    }
    void TearDown() override {
        for (const int index : attached_) SDL_JoystickDetachVirtual(index);
        media::StopControllers();
    }

    // Plugs in a virtual controller with every standard button and axis; its device index.
    int Attach(const char* name) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        return index;
    }
    SDL_Joystick* Joystick(const char* name) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (const char* n = SDL_JoystickNameForIndex(i); n && std::string(n) == name)
                if (SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) return j;
        return nullptr;
    }
    void Detach(const char* name) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (const char* n = SDL_JoystickNameForIndex(i); n && std::string(n) == name) SDL_JoystickDetachVirtual(i);
    }
    const std::vector<TEvent>& Pump() {
        events_.clear();
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) media::TranslateController(e, events_);
        return events_;
    }

    std::vector<int> attached_;
    std::vector<TEvent> events_;
};

std::vector<std::pair<int, int>> Kinds(const std::vector<TEvent>& events) {
    std::vector<std::pair<int, int>> kinds;
    for (const TEvent& e : events) kinds.emplace_back(e.id, e.data);
    return kinds;
}
}  // namespace

TEST_F(ControllerPortTest, TheFirstControllerPlaysAndTheNextTakesOverWhenItIsUnplugged) {
    Attach("First pad");
    auto events = Pump();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EVENT_PADCONNECT);
    EXPECT_EQ(events[0].extra, "First pad");

    SDL_Joystick* first = Joystick("First pad");
    ASSERT_NE(first, nullptr) << "the port opened it";
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // not a stick the game reads
    events = Pump();
    EXPECT_EQ(Kinds(events), (std::vector<std::pair<int, int>>{
                                 {EVENT_PADAXIS, PAD_LEFTY}, {EVENT_PADDOWN, PAD_A}, {EVENT_PADDOWN, PAD_DPLEFT}}))
        << "in the order the window system reports them";
    for (const TEvent& e : events) {
        if (e.id == EVENT_PADAXIS) {
            EXPECT_EQ(e.x, -32768);
        }
    }
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    EXPECT_EQ(Kinds(Pump()), (std::vector<std::pair<int, int>>{{EVENT_PADUP, PAD_A}}));

    // A second one plugged in waits; its buttons do nothing while the first plays.
    Attach("Second pad");
    EXPECT_TRUE(Pump().empty());
    // Unplugged, the first lets go of what it held before it goes.
    Detach("First pad");
    events = Pump();
    ASSERT_EQ(Kinds(events), (std::vector<std::pair<int, int>>{{EVENT_PADAXIS, PAD_LEFTY},
                                                               {EVENT_PADUP, PAD_DPLEFT},
                                                               {EVENT_PADDISCONNECT, 0},
                                                               {EVENT_PADCONNECT, 0}}));
    EXPECT_EQ(events[0].x, 0);
    EXPECT_EQ(events[3].extra, "Second pad");
    SDL_Joystick* second = Joystick("Second pad");
    ASSERT_NE(second, nullptr);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    EXPECT_EQ(Kinds(Pump()), (std::vector<std::pair<int, int>>{{EVENT_PADDOWN, PAD_START}}));
    Detach("Second pad");
    EXPECT_EQ(Kinds(Pump()),
              (std::vector<std::pair<int, int>>{{EVENT_PADUP, PAD_START}, {EVENT_PADDISCONNECT, 0}}));
}
