// The module's docstrings, so that help(hampa) and help(hampa.Memory) read
// like the Python page (docs/python.md).
#pragma once

namespace hampa::doc {

// This raw string ends at the first closing parenthesis directly followed by a double quote, so no
// text here may hold those two in that order; line breaks and indentation reach help() as typed.
// Limits stated here must follow the code: 256 is kMaxPairs in arrays.h, and calls run one at a
// time because each takes an EngineLease. The cell limit binds well before both lengths reach 128:
// with a_len 128, b_len goes up to 21 (2688 cells), as 22 would need 2816.
inline constexpr const char* kModule = R"(The HAM Pattern Associator's memory from Python.

One integer weight matrix learns to map A patterns to B patterns (0 and 1,
1..128 elements a side, at most 2700 cells) from up to 256 example pairs:
first by outer-product learning, then by presenting every pair again and
again and correcting the matrix after each wrong recall. The arithmetic is
the program's own: Memory.train gives the presentations, R2 and matrix of the
program's Solve on the same pairs and setup, Memory.recall gives Predict's
pattern.

    import numpy as np, hampa
    m = hampa.Memory(9, 9, max_presentations=200)
    A = np.random.default_rng(1).integers(0, 2, (8, 9))
    B = np.random.default_rng(2).integers(0, 2, (8, 9))
    result = m.train(A, B)
    print(result.converged, result.presentations, result.r2)
    print(m.recall(A[0]), m.weights.shape)

Bad input raises ValueError or TypeError naming the argument; the engine's
own faults raise FloatingPointError (an arithmetic fault, such as a memory
file's UNITY 0 with option 2); a file that cannot be read or written raises
Python's OSError for it (FileNotFoundError, PermissionError ...) with its
errno and filename. Training and the analyses release the GIL; Ctrl+C stops
them at the end of a presentation (a batch between blocks of rows) and
raises KeyboardInterrupt. Calls on all Memory objects of the process run one
at a time (the engine keeps process-wide state), so a Memory may be used
from several threads, and from children forked while another thread is
inside a call; calls from other threads wait.

hampa.__version__ is the program's version.)";

// The first line is a signature kept by hand, so a changed default must be changed here too. With
// the defaults the recall threshold is 0.5 of 10, that is 5. The memory keeps two options apart:
// after training with option 2, two plain recalls use 2 and then 1, while noise or trace called
// after them still uses 2.
inline constexpr const char* kMemory = R"(Memory(a_len, b_len, *, beta=0.5, limit=0.5, option=1, unity=10, max_presentations=100)

An associative memory of a_len x b_len weights with the parameters of the
program's setup file: BETA (learning rate), LIMIT (the recall threshold, a
share of UNITY), OPTION (transfer function 1 or 2), UNITY (the value of a
set element, 1..1000) and MAX Presentations. a_len and b_len lie in 1..128
with a_len * b_len <= 2700.

Each Memory owns its own copy of the engine's state: several memories in one
process do not disturb each other. Patterns are NumPy arrays (or anything
NumPy turns into one) of 0 and 1: bools, integers, or reals 0.0 and 1.0.

Like the program, a recall (Predict) leaves the transfer option at 1: after
training with option 2 the first recall uses option 2 and later recalls
option 1, until the next train. The analyses (recall_b, settle, noise,
trace, basins), as the runner's, always recall with the option the weights
were trained with. Each of them and recall take option=1 or 2 to choose for
that call alone.

A Memory keeps: save writes it as the program's memory file (.hamm), which
Memory.load (or the program's Load Matrix) reads back; Memory.from_weights
makes one of a weight matrix. pickle, copy.copy and copy.deepcopy copy all it
holds (weights, parameters, the next recall's option, the last training's
outcome and pairs); copies are independent.)";

// The ways to stop differ in what the caller sees. A progress that returns False leaves no error
// behind, so train returns normally; a raised error is kept by InterruptCheck and reaches the
// caller with the partial result attached. Stopped after presentation 7, the curve has seven
// entries either way. progress may not call the module because its thread already holds the lease,
// and a second one would wait for itself.
inline constexpr const char* kTrain = R"(Trains the pairs (A: P x a_len, B: P x b_len, 1 <= P <= 256) as the program's
Solve does with this memory's setup (run mode 2): the outer-product learning
of every pair from a cleared matrix, then presentations until one recalls
every pair or max_presentations is reached. Returns converged, presentations,
r2 (of the last presentation), bit_errors and the curve: a dict of arrays
presentation, correct, bit_errors and r2, one entry a presentation.

progress, a callable, is called at most ten times a second with
(presentation, pairs correct, R2); when it returns False the training stops
there as the program's Stop does, and train returns what it made so far.
With keep_weights=True the training starts from the weights as they stand
(trained, set or loaded), without the outer-product learning, as Solve does
after Load Matrix in run mode 1.

Ctrl+C stops the training at the end of a presentation, as the program's
Stop does, and raises KeyboardInterrupt; the weights then hold that
presentation's matrix, and the exception's result attribute the
TrainResult so far (its curve included). An error progress raises stops the
training the same way and carries the result too. progress must not call
the module (RuntimeError).)";

// The option rule works per row, not per call: after training with option 2, a batch of three rows
// recalls row 0 with option 2 and rows 1 and 2 with option 1. Passing option=2 gives all three the
// same treatment, which a comparison between rows needs.
inline constexpr const char* kRecall = R"(The B pattern Predict recalls for the A pattern (shape (a_len,)) or for each
row of a batch (shape (N, a_len)): shape (b_len,) or (N, b_len), uint8 0 and
1. The patterns are used unscaled, as the window's check boxes. option
(1 or 2) recalls every pattern with that transfer option and leaves the
next recall's as it was; without one each recall follows Predict's rule.
A batch goes in blocks of rows: Ctrl+C stops it at once, and it needs little
memory beyond its output.)";

// Scaling is where this differs from recall: with unity 10 a set element enters as 10 here, but as
// 1 in recall. The two directions therefore do not meet the recall threshold with the same input
// size.
inline constexpr const char* kRecallB = R"(The A pattern recalled from the B pattern through the same cells read the
other way (the program's Recall A from B), for one pattern (b_len,) or a batch
(N, b_len); the pattern is scaled by unity as the pattern files are. It
recalls with the trained option, or with option (1 or 2) when given.)";

// A round without change is the only early end, so a pair that swings between two states runs
// through all 50 rounds and is not settled; trace is the call that tells such a cycle from a slow
// recall. For one pattern rounds and settled are single values.
inline constexpr const char* kSettle = R"(Sends the A pattern (or each row of a batch) back and forth through the
matrix, B from A then A from B, until a round changes nothing or 50 rounds
are made, with the trained option or option. Returns a dict: a and b (the
pair after the last round), rounds, settled (arrays for a batch).)";

// Row k = 0 recalls the unchanged patterns, one recall a pair, and so shows whether the pairs are
// stored at all. For eight pairs of length 9, k = 2 gives 36 combinations a pair, 288 recalls, and
// all are tried; at length 128, k = 4 gives 10,668,000 for a single pair and is sampled. Only
// sampled rows depend on seed.
inline constexpr const char* kNoise = R"(The noise table of the pairs the memory holds (see pairs): for each number of flipped
elements 0..k, every pair's source pattern (A for "a_to_b", B for "b_to_a")
with that many elements flipped is recalled and compared with the pair's
other pattern. Every combination while there are at most 1,000,000, else a
random sample of `samples` recalls from a stream seeded with seed. Returns a
dict of arrays: k, recalls, exact, exact_share, mean_bit_errors, sampled.
The same rows as the program's noise table, recalled with the trained
option or option. A memory without pairs raises RuntimeError. seed is a
whole number from 0 to 2**64 - 1.)";

// Round 0 takes a row of its own, so rounds = 10 gives up to 11 rows. If round 4 repeats round 3
// the end is "fixed" with cycle 1; if round 5 repeats round 3 it is "cycle" with cycle 2. pair
// counts from 1, so its patterns are row pair - 1 of the arrays in pairs. For lengths 9 and 9 a
// complement has distance 18, every element being different.
inline constexpr const char* kTrace = R"(Why a recall succeeds or fails: the recall from the A pattern (shape
(a_len,), scaled by unity as the pattern files are) traced back and forth as
the runner's trace does, with the option the weights were trained with (or
option, when given).
Round 0 is the pattern and its A-to-B recall b0; round r = 1, 2, ... recalls
a_r from b_(r-1) and b_r from a_r. The trace ends when a round repeats an
earlier one (a fixed point, or a cycle), or after rounds rounds (1..1000).

Returns a dict: a and b (uint8, one row a round, round 0 first), energy
(int64, E(a_r, b_r) as energy gives it), a_flips and b_flips (the elements
changed against the round before, 0 in round 0), and the verdict on the last
round among the pairs the memory holds (see pairs): kind ("stored" when it
is pair K, "complement" when it is pair K with every element flipped, else
"spurious"), pair (K, counted from 1: the lowest such pair, or for spurious
the nearest by Hamming distance over A and B together), distance (0 for
stored, a_len + b_len for a complement), end ("fixed", "cycle" or "limit")
and cycle (the cycle's rounds: 1 at a fixed point, 0 at the limit). A memory
without pairs raises RuntimeError.)";

// For W = [[3], [2]], a = (1, 0) and b = (1), x is (1, -1) and y is (1), so the sum is 3 - 2 = 1
// and E is -1. Flipping every element of both sides changes both signs and leaves E the same,
// which is why a pair's complement lies as deep as the pair. The result is 64-bit because a sum of
// up to 2700 cells of 32 bits can pass the 32-bit range.
inline constexpr const char* kEnergy = R"(The energy of a pair, E(a, b) = - sum over i, j of x_i W[i, j] y_j with
x = 2a - 1 and y = 2b - 1, exactly as the runner's energy: for one pair
(A of shape (a_len,), B of shape (b_len,)) an int64, for a batch (N x a_len
and N x b_len, row k with row k) an int64 array of N. The patterns are
scaled by unity as the pattern files are, so with unity 0 no element is
set (Memory refuses unity 0; a memory file may hold it).)";

inline constexpr const char* kBasins = R"(The basins of attraction of the pairs the memory holds (see pairs), as the
runner's basins: for each pair K and r = 0..min(R, a_len), probes that flip r
elements of A_K (every combination when there are at most `samples` of them,
else `samples` random ones from a stream seeded with seed, K and r), each
traced as trace does with at most rounds rounds (1..1000); a probe counts
when it ends at a fixed point on stored pair K. Returns a dict of arrays, one
entry a (pair, r) as the runner's table: pair, r, probes, stored and share
(stored / probes); and radius, one entry a pair: the largest r up to which
every probe ended on the pair, -1 when the pair itself does not. A memory
without pairs raises RuntimeError; Ctrl+C stops it and raises
KeyboardInterrupt. The probes recall with the trained option, or with
option (1 or 2) when given.)";

// The sets are nested, since each takes the first P pairs of one stream: with step 10 and
// max_pairs 35 the rows are P = 10, 20 and 30, and the 20 contain the 10. Rows therefore differ by
// the pairs added, not by a new draw.
inline constexpr const char* kCapacity = R"(How many random pairs this setup learns: for P = step, 2*step, ... up to
max_pairs (at most 256) the first P random pairs of a stream seeded with seed
(each element 1 with probability density) are trained from scratch, and the
share that their A then recalls exactly is measured. Leaves the memory as it
was. option trains with that transfer option instead of the memory's.
Returns a dict of arrays: pairs, converged, presentations, r2, bit_errors,
exact_share. The same rows as the program's capacity table.)";

// With a_len 2 and b_len 3, cells (1, 3) and (2, 1) both come to number 3, so a matrix set with
// different values there cannot be read back unchanged. As reading gives a copy, m.weights[0, 0] =
// 5 alters only that copy; assign a whole array to change the memory.
inline constexpr const char* kWeights = R"(The weight matrix as an a_len x b_len int32 array (a copy). Cell (r, c)
is the program's cell (r - 1) * a_len + c, so with b_len above a_len some
cells share storage, as in the program. Setting it loads a matrix, as Load
Matrix does.)";

// None means that noise, trace and basins will raise RuntimeError, so this is the value to test
// before calling them. Both sides have the same P, row k of A belonging to row k of B.
inline constexpr const char* kPairs = R"(The pairs the memory holds, (A, B) as uint8 arrays P x a_len and
P x b_len, or None: those of the last train, of the memory file it was
loaded from, or given to from_weights. noise, trace and basins work on
them.)";

// An unknown outcome comes as plain values rather than None, so converged being False does not by
// itself tell a training that failed from one that never took place.
inline constexpr const char* kLastTraining = R"(The outcome of the training that made the weights, as a dict:
converged, presentations, r2 (of the last train, or as the memory file it
was loaded from says; False, 0 and 0.0 when none is known).)";

// Both options are written because they can differ: after training with option 2 and one plain
// recall, the next recall's is 1 and the trained one is 2. max_presentations is not in the file,
// so a caller who needs it must give it to load again.
inline constexpr const char* kSave = R"(Writes the memory to path (str or os.PathLike) as the program's memory
file (.hamm), replacing the file as a whole: lengths, parameters, the option
of the next recall and the trained option, the last training's outcome, the
weights and the pairs, if the memory holds any. A memory never trained is
saved with its weights as they are. Memory.load, the program's Load Matrix
and the runner's load read it. A file that cannot be written raises Python's OSError for it
(FileNotFoundError, PermissionError, IsADirectoryError ...) with its errno
and filename.)";

inline constexpr const char* kLoad = R"(The memory in the file at path (str or os.PathLike), told by its contents:

- a memory file (.hamm, as save and the program write it) gives everything it
  holds: lengths, parameters, weights, the option of the next recall, the
  trained option (which the memory then trains with), the last training's
  outcome and the pairs (so noise works on them). Give none of a_len ...
  unity with it.
- a classic matrix file (.wmat1: nine lines of eight weights) holds no
  lengths: give a_len and b_len, and the parameters (as Memory's defaults
  when left out). Its cells go to a cleared matrix as the program's Load
  Matrix puts them after a run: line i, value j to the program's cell
  (i - 1) * a_len + j.

max_presentations is the memory's for later training (no file holds it).
A file that cannot be read raises OSError (FileNotFoundError, ...); one that
does not read as either file raises ValueError naming the file and the line.)";

// There are no length arguments to contradict W: a 9 x 8 matrix makes a memory with a_len 9 and
// b_len 8. option here sets two things that a trained memory keeps apart, the next recall's option
// and that of training. Without A and B, the calls that compare against stored pairs raise
// RuntimeError.
inline constexpr const char* kFromWeights = R"(A memory of the weight matrix W (a_len x b_len whole numbers, its shape
giving the lengths), loaded as the weights setter loads it, with Memory's
parameters; option is the option of the next recall and of training. A and
B, the pairs the weights were trained on (P x a_len and P x b_len, given
together), are kept for noise, trace and basins; recall, recall_b, settle,
energy and capacity need none.)";

// r2 and bit_errors describe the same presentation as the curve's last entry, so the two must
// agree, also after an early stop.
inline constexpr const char* kTrainResult = R"(What train gives: converged, presentations, r2, bit_errors (of the
last presentation) and curve, a dict of arrays presentation, correct,
bit_errors (int64) and r2 (float64) with one entry a presentation.)";

// The matrix is part of the result because solve works on the window's engine, under a lease
// without a slot, and so leaves no Memory from which the weights could be read.
inline constexpr const char* kSolveResult = R"(What solve gives: as TrainResult, with status (the window's sentence at
the end of the run) and weights (the trained a_len x b_len matrix).)";

// The lengths come from the file, so the caller learns them from the arrays' shapes. Grids are not
// returned: a 9 x 9 set that was saved with grids needs them given again when it goes back to
// save_pairs or solve.
inline constexpr const char* kLoadPairs = R"(Reads a pattern-set file (*.pairs) as two uint8 arrays, P x A length and
P x B length. A file that cannot be read raises OSError (FileNotFoundError,
...); one that does not read as a set raises ValueError naming the file and
the line.)";

// The parity rule applies only to a 9 x 9 set without grids. Giving (3, 3) for both sides of such
// a set keeps its patterns as they are and makes it a bitmap set, free of that rule.
inline constexpr const char* kSavePairs = R"(Writes the pairs as a pattern-set file that the program (Load Pairs, the
runner's loadpairs) reads. a_grid and b_grid, (width, height), draw a side as
a grid. A 9 x 9 set without grids is the window's classic set, whose element 9
must be the parity of elements 1..8; give grids to save any other 9 x 9
set. A file that cannot be written raises Python's OSError for it with its
errno and filename.)";

// The files are part of what the call does, not scratch: they replace those of an earlier run in
// the same folder, and after an error some may be there and others not, so their presence does not
// show that the run succeeded. Runs to be kept need folders of their own.
inline constexpr const char* kSolve = R"(Runs the window's Solve in folder, exactly as the program started there
would with the pairs A, B in its table: it writes adata100.dat and
bdata100.dat, reads morv100gSetup.dat and writes vxr21res.txt. Without pairs
the table is empty; a_grid and b_grid draw the sides as grids, as save_pairs
takes them (so a 9 x 9 set that is not the classic set solves as a bitmap
set). The run works in folder on a thread of its own: the process's working
folder, and other threads' relative paths, stay as they are. A folder that
cannot be entered raises Python's OSError for it (FileNotFoundError,
NotADirectoryError ...), and so does a setup file that cannot be read
(FileNotFoundError with the program's text). Another fault or stop of the
engine raises RuntimeError with the program's text; the files stay as far
as written. Ctrl+C stops the run as Stop does and raises
KeyboardInterrupt.)";

}  // namespace hampa::doc
