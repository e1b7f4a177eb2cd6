#pragma once

#include <string>

#include "services/tests/ServicesFixture.h"

namespace services_testing {

// The first scene with the facade and more objects of the services: `objects` beside it (JSON object specs,
// comma separated), `facadeFields` on its component, `facadeChildren` beneath it (so they persist with it).
class FirstSceneTest : public ServicesTest {
  protected:
    void bootWith(const std::string& objects, const std::string& facadeFields = "",
                  const std::string& facadeChildren = "") {
        services = &platform::install(sim.engine(), settings);
        std::string scene = R"({"objects": [{"prefab": "Tavrisk", "children": [)" + facadeChildren +
                            R"(], "components": [{"type": "Tavrisk",
            "SplashSceneName": "Splash", "MainMenuSceneName": "MainMenu")" +
                            facadeFields + "}]}" + (objects.empty() ? "" : ", " + objects) + "]}";
        ASSERT_TRUE(sim.load_json(scene, "Splash"));
    }
    void bootWithToMenu(const std::string& objects, const std::string& facadeFields = "",
                        const std::string& facadeChildren = "") {
        bootWith(objects, facadeFields, facadeChildren);
        reachMenu();
    }
};

}  // namespace services_testing
