#pragma once

// Marks a function whose loops the compiler vectorises: on x86-64 it is built twice, for the
// baseline processor (SSE2) and for AVX2, and the loader picks the one the processor runs. The page's
// build has one WebAssembly SIMD version and needs no choice. A build with SINORA_SIMD_BASELINE_ONLY
// has the baseline alone, so that a processor with AVX2 runs, and the tests check, what one without
// it would.
#if defined(__x86_64__) && defined(__ELF__) && !defined(SINORA_SIMD_BASELINE_ONLY)
#define SINORA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SINORA_VECTOR_CLONES
#endif
