#pragma once

// How the translated modules and their runtime are compiled. It comes before all their code, and is C.

// Check every access to memory in code; the other way takes over the process's signals.
#define WASM_RT_MEMCHECK_SIGNAL_HANDLER 0

// Every function of a module compares its depth with this as it begins, which makes it the place to count calls.
extern long long g_sandboxCallsLeft;
#define WASM_RT_MAX_CALL_STACK_DEPTH (--g_sandboxCallsLeft > 0 ? 500u : 0u)
