#pragma once

#include <map>
#include <string>

namespace kittest {

// A fixture scene a test loads, kept by name for the test that every registered type runs: that test loads
// each one as the fixture's own test does, so a type counts as run only where a fixture really builds it.
// Register a fixture where its text is made (a namespace-scope constant), and load the returned text.
const std::string& fixture(const std::string& name, std::string text);

const std::map<std::string, std::string>& fixtures();

}  // namespace kittest
