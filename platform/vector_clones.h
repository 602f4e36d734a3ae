// Marks a hot loop function to be compiled for several x86-64 instruction sets,
// the best one chosen when the program loads; elsewhere it is a plain function.
#pragma once

// The build targets baseline x86-64 so that the program runs on any such machine;
// the clones let the wide loops use AVX2 or AVX-512 where the processor has them.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// AVX2 alone brings no fused multiply-add, so this clone rounds every product
// and sum exactly as the baseline does: safe for any floating-point loop.
#define KORVEL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
// AVX-512 brings fused multiply-add, and the compiler contracts a * b + c into
// it, which skips one rounding. Only for loops whose every product and partial
// sum is exact, where there is no rounding to skip, or in a source file built
// with -ffp-contract=off (see CMakeLists.txt), where nothing is contracted.
#define KORVEL_EXACT_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
// Out of line all the same: inlined into its caller, a loop loses the restrict
// view of its buffers and may be left scalar.
#define KORVEL_VECTOR_CLONES __attribute__((noinline))
#define KORVEL_EXACT_VECTOR_CLONES __attribute__((noinline))
#endif

// For the small helpers inside those loops: a helper left as a call keeps the
// whole loop scalar, and the compiler does not always inline them into a clone
// on its own.
#define KORVEL_LOOP_HELPER [[gnu::always_inline]] inline
