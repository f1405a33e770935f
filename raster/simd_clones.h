#pragma once

// Marks a function whose loops the compiler vectorises: on x86-64 it is built twice, for the
// baseline processor (SSE2) and for AVX2, and the loader picks the one the processor runs. The page's
// build has one WebAssembly SIMD version and needs no choice.
#if defined(__x86_64__) && defined(__ELF__)
#define SINORA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SINORA_VECTOR_CLONES
#endif
