/*
 * Shows one of three expression objects by switching all three on each call, so no earlier face
 * stays visible. The list needs a slot for each index, since at() throws otherwise.
 */
#include "kit/CharacterControllerScript.h"

#include "kit/Expressions.h"

namespace kit {

void CharacterControllerScript::Happy() {
    Show(false, true, false);
}
void CharacterControllerScript::Normal() {
    Show(true, false, false);
}
void CharacterControllerScript::Pain() {
    Show(false, false, true);
}

void CharacterControllerScript::Show(bool normal, bool happy, bool pain) {
    characterExpressions.at(Expressions::normal)->set_active(normal);
    characterExpressions.at(Expressions::happy)->set_active(happy);
    characterExpressions.at(Expressions::pain)->set_active(pain);
}

}  // namespace kit
