/*
 * Registers the pipe counter and its pipe_no field under string names.
 */
#include "heart/transplant/HS_Pipes.h"

#include "engine/Reflection.h"

namespace heart {

void HS_Pipes::register_type() {
    engine::Registry::instance().add<HS_Pipes>("HS_Pipes").field("pipe_no", &HS_Pipes::pipe_no);
}

}  // namespace heart
