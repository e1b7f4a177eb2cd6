#pragma once

namespace Injection_Module {

// One rubbing contact, as every cotton of the hospital counts it: +0.03 in single precision, so the 33rd
// contact reaches 0.99 and the 34th ends the step. True when this contact ended it.
inline bool rub_once(float& amount) {
    amount += 0.03f;
    return amount >= 1;
}

}  // namespace Injection_Module
