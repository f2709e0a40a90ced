#pragma once
// Puts every process-wide record the sequence engine touches back to its
// state at library load: engine, combiner, text output, definitions, rules
// and settings. Under Wine a whole test table runs in one process.
#include "definitions/definitions_table.h"
#include "engine/implicit_combiner.h"
#include "engine/key_intake.h"
#include "engine/text_output.h"
#include "settings/settings.h"

inline void resetEngineState()
{
    resetEngine();
    resetDefinitionsTable();
    resetSettings();
}
