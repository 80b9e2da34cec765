"""Which transfer option each recall and analysis uses, and a training
watched, stopped and carried on."""

import copy
import os
import signal
import threading
import time

import numpy as np
import pytest

import hampa
from conftest import random_set


def option2_memory(seed):
    """A memory trained with option 2 on random pairs, and the pairs."""
    A, B = random_set(np.random.default_rng(seed), 12, 12, 6)
    m = hampa.Memory(12, 6, option=2, max_presentations=30)
    m.train(A, B)
    return m, A, B


# Each analysis, on a memory and its pairs; the sets picked make options 1 and 2 differ.
ANALYSES = {
    "noise": (4, lambda m, A, B, **o: m.noise(2, **o)["exact"]),
    "recall_b": (2, lambda m, A, B, **o: m.recall_b(B, **o)),
    "settle": (2, lambda m, A, B, **o: m.settle(A, **o)["a"]),
}


@pytest.mark.parametrize("name", ANALYSES)
def test_analyses_recall_with_the_trained_option_unless_told(name):
    seed, analysis = ANALYSES[name]
    m, A, B = option2_memory(seed)
    trained = analysis(m, A, B)
    assert not np.array_equal(analysis(m, A, B, option=1), trained)
    m.recall(A)  # Predict leaves the next recall's option at 1 ...
    assert np.array_equal(analysis(m, A, B), trained)  # ... which the analyses do not take
    assert np.array_equal(analysis(m, A, B, option=2), trained)


def test_recall_keeps_predicts_rule_and_takes_an_option_for_one_call():
    m, A, B = option2_memory(2)
    twin = copy.deepcopy(m)
    as1, as2 = m.recall(A, option=1), m.recall(A, option=2)
    assert not np.array_equal(as1, as2)
    first = m.recall(A)  # the calls with an option left the next recall's option at 2
    assert np.array_equal(first[0], as2[0]) and np.array_equal(first[1:], as1[1:])
    assert np.array_equal(m.recall(A), as1)
    assert np.array_equal(twin.recall(A), first)
    with pytest.raises(ValueError, match="option must be 1 or 2, not 3"):
        m.recall(A, option=3)


def clashing_pairs():
    """Two pairs with the same A and different Bs: no training converges."""
    return np.array([[1, 0, 1], [1, 0, 1]]), np.array([[1, 0], [0, 1]])


def test_progress_is_told_ten_times_a_second_and_false_stops_as_stop_does():
    A, B = clashing_pairs()
    calls = []

    def progress(presentation, correct, r2):
        calls.append((time.monotonic(), presentation, correct, r2))
        return len(calls) < 4

    result = hampa.Memory(3, 2, max_presentations=2 ** 31 - 1).train(A, B, progress=progress)
    assert len(calls) == 4 and not result.converged
    times, presentations, correct, r2 = zip(*calls)
    assert min(np.diff(times)) >= 0.099
    # Each call tells a presentation as the curve holds it.
    curve = result.curve
    assert all(isinstance(p, int) for p in presentations) and presentations[0] == 1
    assert [(curve["correct"][p - 1], curve["r2"][p - 1]) for p in presentations] == list(zip(correct, r2))
    # The run ends after the presentation that asked last, with its curve whole.
    assert result.presentations == presentations[-1] == len(curve["presentation"]) == curve["presentation"][-1]


def test_an_error_of_progress_stops_the_training_and_is_raised():
    def progress(presentation, correct, r2):
        raise LookupError("from progress")

    with pytest.raises(LookupError, match="from progress") as raised:
        hampa.Memory(3, 2, max_presentations=1000).train(*clashing_pairs(), progress=progress)
    assert raised.value.result.presentations == 1


def test_ctrl_c_raises_keyboard_interrupt_with_the_result_so_far():
    m = hampa.Memory(3, 2, max_presentations=2 ** 31 - 1)
    timer = threading.Timer(0.3, lambda: os.kill(os.getpid(), signal.SIGINT))
    timer.start()
    with pytest.raises(KeyboardInterrupt) as raised:
        m.train(*clashing_pairs())
    result = raised.value.result
    assert result.presentations > 0 and not result.converged
    assert len(result.curve["r2"]) == result.presentations and m.last_training["presentations"] == result.presentations


def test_keep_weights_trains_on_from_the_weights_as_they_stand():
    A, B = random_set(np.random.default_rng(2), 40, 9, 9)
    whole = hampa.Memory(9, 9, beta=0.1, max_presentations=40)
    in_two = hampa.Memory(9, 9, beta=0.1, max_presentations=20)
    whole_run = whole.train(A, B)
    in_two.train(A, B)
    second = in_two.train(A, B, keep_weights=True)
    assert np.array_equal(in_two.weights, whole.weights)
    assert (second.r2, second.bit_errors) == (whole_run.r2, whole_run.bit_errors)
    # Without keep_weights a training starts afresh.
    assert in_two.train(A, B).r2 != whole_run.r2


def test_a_progress_callable_that_calls_the_module_is_told_why_it_cannot():
    m = hampa.Memory(3, 2, max_presentations=100)
    with pytest.raises(RuntimeError, match="from inside one of its own calls"):
        m.train(*clashing_pairs(), progress=lambda *told: m.weights)
    assert m.weights.shape == (3, 2)
    # Dropping another memory there is no call: it goes at once.
    others = [hampa.Memory(2, 2)]
    result = m.train(*clashing_pairs(), progress=lambda *told: others.clear())
    assert not others and result.presentations == 100
