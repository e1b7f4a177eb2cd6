/*
 * Registers the reset that returns the three run values to 1, 1 and false.
 */
#include "heart/Constans.h"

#include "engine/RunStatics.h"

namespace heart {

void Constans::register_statics() {
    engine::RunStatics::add("Constans", [] {
        GP_NO = 1;
        CHAR_NO = 1;
        OpenedNewSceane = false;
    });
}

}  // namespace heart
