#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "general/Step.h"
#include "general/frame/LevelEnd.h"

namespace GeneralHospital_Module {

// The rub step: each new contact with an accepted target darkens the tool's soiled layer and fades the
// touched image, until the member's completion test holds and its end actions run, once. The members differ
// only by a row of values.
struct RubRow {
    enum class Sound { None, First, AfterRubs };
    enum class Done { OverlayFull, WatchedEmpty };
    const char* member;
    std::vector<std::string> targets;  // object names; empty: any contact
    const char* ownName;               // the script acts only on a tool of this name; nullptr: any
    Sound sound;
    float overlayStep;  // on the soiled layer; 0: none
    float targetStep;   // subtracted from the touched image's alpha
    Done done;
    float threshold = 0;             // WatchedEmpty: every watched alpha at or below it
    bool hideEmptied = false;        // a touched image at or below 0 is switched off
    bool testsEveryContact = false;  // the completion test also runs on contacts with other objects

    static const RubRow& of(const std::string& member);
};

class RubStep : public Step {
  public:
    // The tool's soiled layer.
    engine::Ref<engine::Image> overlay;
    // The images whose alphas the completion tests (WatchedEmpty).
    std::vector<engine::Ref<engine::Image>> watched;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool complete() const;
    bool finished() const { return finished_; }

  protected:
    explicit RubStep(const char* member) : row_(RubRow::of(member)) {}
    // The touched image has been rubbed.
    virtual void after_rub(engine::Collider2D& /*touched*/) {}
    virtual void on_complete(engine::Collider2D& touched) = 0;

    const RubRow& row_;

  private:
    bool finished_ = false;
};

}  // namespace GeneralHospital_Module
