#pragma once

// The card-slot library is built with hidden symbols; only what the program exports is marked.
#define WREXA_EXPORT __attribute__((visibility("default")))
