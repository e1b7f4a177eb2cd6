#include <string>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "kit/tests/KitTestSupport.h"

namespace {

class HoppingLetters : public kittest::KitTest {
  protected:
    void load(const std::string& type) {
        std::string scene = R"({"objects": [
          {"name": "Title", "components": [{"type": ")" +
                            type + R"(", "letters": [
              {"ref": "Title/A"}, {"ref": "Title/B"}, {"ref": "Title/C"}]}],
           "children": [{"name": "A", "transform": {"position": [-2, 0.5, 0]}},
                        {"name": "B", "transform": {"position": [0, 0, 0]}},
                        {"name": "C", "transform": {"position": [2, 0, 0]}}]}]})";
        ASSERT_TRUE(sim.load_json(scene));
    }
    float y(const char* path) { return object(path).transform().local_position().y; }
};

// Each title's letters are one design: a hop of 12 up and down to 0, a letter after the other, every 2.2 s
// from 1 s on; a letter that goes while the row hops is passed over.
TEST_F(HoppingLetters, EachVariantHopsItsLettersInTurnAndSkipsALetterThatWent) {
    for (const char* type : {"FootSurgery_Module.LettersAnimation", "LettersAnimation_Eye"}) {
        SCOPED_TRACE(type);
        load(type);
        sim.run(1.05);
        EXPECT_FLOAT_EQ(y("Title/A"), 0.5f) << "nothing hops in the first second";
        sim.run(0.08);
        EXPECT_GT(y("Title/A"), 3.5f) << "the first letter is up";
        EXPECT_FLOAT_EQ(y("Title/C"), 0);
        sim.engine().destroy(&object("Title/B"));
        sim.run(0.12);
        EXPECT_FLOAT_EQ(y("Title/A"), 0);
        EXPECT_GT(y("Title/C"), 3) << "the row goes on past the letter that went";
        sim.run(0.3);
        EXPECT_FLOAT_EQ(y("Title/C"), 0);
        EXPECT_FLOAT_EQ(object("Title/C").transform().local_position().x, 2);
        sim.run(2.2 - 0.5 + 0.08);
        EXPECT_GT(y("Title/A"), 3.5f) << "the row hops again 2.2 s on";
    }
}

}  // namespace
