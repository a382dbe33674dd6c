/*
 * Exercises the scene core through small scenes: references outliving their objects, routines
 * stopped from within, template errors, cloning and the loading of shipped content. Objects come
 * from SceneObject::Create, from inline YAML or from resource files, and RunFrames moves the world
 * on between a change and its check. Counter turns a routine's progress into a number that the
 * routine test can compare.
 */
#include "engine/core/Resources.h"
#include "engine/widgets/ProgressBar.h"
#include "tests/engine/Inline.h"

namespace {

struct Counter : Component {
    virtual Routine Cor_Count(std::function<void()> inEachStep) {
        while (true) {
            ++count;
            inEachStep();
            // The pause follows the callback, so an act that stops the routine lets the running
            // step finish, and only the next increment is lost.
            co_await Cor_Pause();
        }
    }
    Routine Cor_Pause() { co_await Seconds(0.1f); }

    int count = 0;
};

}  // namespace

TEST(Ref, ReadsAsNullOnceDestroyedEvenWhenItsSlotIsReused) {
    const Ref<SceneObject> object = &SceneObject::Create("Old");
    const Ref<Counter> component = &object->Add<Counter>();
    object->Destroy();
    // Destroying is deferred: the reference still holds until a frame has run. The new object is
    // made after that, to tempt the old references into accepting its slot.
    EXPECT_TRUE(object);
    RunFrames(1);
    SceneObject::Create("New").Add<Counter>();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_THROW(object->Hide(), std::logic_error);
}

TEST(Routine, MayStopItselfOrItsOwnerMidStepButOutlastsDisabling) {
    const struct {
        void (*act)(Counter&);
        int count;
    } cases[] = {
        {[](Counter& ioSelf) { ioSelf.StopRoutine(&Counter::Cor_Count); }, 2},
        {[](Counter& ioSelf) { ioSelf.Object().Hide(), ioSelf.Object().Show(); }, 2},
        {[](Counter& ioSelf) { ioSelf.SetEnabled(false); }, 6},
    };
    for (const auto& test : cases) {
        Counter& counter = SceneObject::Create("Owner").Add<Counter>();
        counter.StartRoutine(&Counter::Cor_Count, [&counter, act = test.act] {
            if (counter.count == 2) act(counter);
        });
        // The first step runs inside StartRoutine, before a frame passes. Left alone, the routine
        // makes five more steps in the thirty frames, 1 + 5 = 6; stopped at its second step, it
        // stays at 2.
        EXPECT_EQ(counter.count, 1);
        RunFrames(30);
        EXPECT_EQ(counter.count, test.count);
    }
}

TEST(ObjectTemplate, NamesFileAndLineOfWhatIsBroken) {
    for (const char* second : {"colour: 1", "with: {Nothing: {}}", "with: {Label: {nothing: 1}}", "use: No/Such",
                               "with: {CameraView: {camera: Nobody}}", "layer: ]"}) {
        LoggedErrors errors;
        try {
            MakeFromYaml(std::string("name: A\n") + second);
        } catch (const DataError& failure) {
            errors.text += failure.what();
        }
        EXPECT_TRUE(errors.text.starts_with("inline.yaml:2:")) << second << ": " << errors.text;
    }
}

TEST(SceneObject, PointsACopysReferencesIntoTheCopy) {
    SceneObject& copy = MakeFromYaml("use: Widget/Bar").Clone(nullptr);
    EXPECT_EQ(&copy.Get<ProgressBar>()->foreground->Object(), copy.Find("Fill"));
}

TEST(Scenery, LoadsWithoutAnError) {
    const LoggedErrors errors;
    for (const char* folder : {"Widget/", "Prop/", "Theme/", "Set/", "Weapon/", "Acc/"}) {
        EXPECT_FALSE(Resources::List(folder, ".yaml").empty()) << folder;
        for (const std::string& path : Resources::List(folder, ".yaml"))
            if (const ObjectTemplate* loaded = ObjectTemplate::Load(path)) loaded->Instantiate().Destroy();
        RunFrames(1);
    }
    EXPECT_EQ(errors.text, "");
}
