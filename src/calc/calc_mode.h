#pragma once

namespace quillons {

// What a job computes: insertion loss for the cables with VSWR data, or attenuation for all.
enum class CalcMode { InsertionLossMode, AttenuationMode };

}  // namespace quillons
