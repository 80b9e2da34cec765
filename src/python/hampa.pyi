"""The HAM Pattern Associator's memory from Python (type hints)."""

import os
from typing import Callable, Literal, Optional, Tuple, TypedDict, Union

import numpy as np
import numpy.typing as npt

ArrayLike = npt.ArrayLike
Path = Union[str, bytes, os.PathLike[str], os.PathLike[bytes]]
Option = Optional[Literal[1, 2]]

__version__: str

class Curve(TypedDict):
    presentation: npt.NDArray[np.int64]
    correct: npt.NDArray[np.int64]
    bit_errors: npt.NDArray[np.int64]
    r2: npt.NDArray[np.float64]

class NoiseTable(TypedDict):
    k: npt.NDArray[np.int64]
    recalls: npt.NDArray[np.int64]
    exact: npt.NDArray[np.int64]
    exact_share: npt.NDArray[np.float64]
    mean_bit_errors: npt.NDArray[np.float64]
    sampled: npt.NDArray[np.bool_]

class CapacityTable(TypedDict):
    pairs: npt.NDArray[np.int64]
    converged: npt.NDArray[np.bool_]
    presentations: npt.NDArray[np.int64]
    r2: npt.NDArray[np.float64]
    bit_errors: npt.NDArray[np.int64]
    exact_share: npt.NDArray[np.float64]

class Settled(TypedDict):
    a: npt.NDArray[np.uint8]
    b: npt.NDArray[np.uint8]
    rounds: Union[int, npt.NDArray[np.int64]]
    settled: Union[bool, npt.NDArray[np.bool_]]

class Trace(TypedDict):
    a: npt.NDArray[np.uint8]
    b: npt.NDArray[np.uint8]
    energy: npt.NDArray[np.int64]
    a_flips: npt.NDArray[np.int64]
    b_flips: npt.NDArray[np.int64]
    kind: Literal["stored", "complement", "spurious"]
    pair: int
    distance: int
    end: Literal["fixed", "cycle", "limit"]
    cycle: int

class BasinsTable(TypedDict):
    pair: npt.NDArray[np.int64]
    r: npt.NDArray[np.int64]
    probes: npt.NDArray[np.int64]
    stored: npt.NDArray[np.int64]
    share: npt.NDArray[np.float64]
    radius: npt.NDArray[np.int64]

class LastTraining(TypedDict):
    converged: bool
    presentations: int
    r2: float

class TrainResult:
    """What train gives: the end of the run and its curve."""
    @property
    def converged(self) -> bool: ...
    @property
    def presentations(self) -> int: ...
    @property
    def r2(self) -> float: ...
    @property
    def bit_errors(self) -> int: ...
    @property
    def curve(self) -> Curve: ...

class SolveResult(TrainResult):
    """What solve gives: as TrainResult, with the status sentence and the matrix."""
    @property
    def status(self) -> str: ...
    @property
    def weights(self) -> npt.NDArray[np.int32]: ...

class Memory:
    """An associative memory of a_len x b_len integer weights."""
    def __init__(
        self,
        a_len: int,
        b_len: int,
        *,
        beta: float = 0.5,
        limit: float = 0.5,
        option: int = 1,
        unity: int = 10,
        max_presentations: int = 100,
    ) -> None: ...
    @property
    def a_len(self) -> int: ...
    @property
    def b_len(self) -> int: ...
    @property
    def beta(self) -> float: ...
    @property
    def limit(self) -> float: ...
    @property
    def option(self) -> int: ...
    @property
    def unity(self) -> int: ...
    @property
    def max_presentations(self) -> int: ...
    @property
    def weights(self) -> npt.NDArray[np.int32]: ...
    @weights.setter
    def weights(self, value: ArrayLike) -> None: ...
    def train(
        self,
        A: ArrayLike,
        B: ArrayLike,
        *,
        progress: Optional[Callable[[int, int, float], Optional[bool]]] = None,
        keep_weights: bool = False,
    ) -> TrainResult: ...
    def recall(self, A: ArrayLike, *, option: Option = None) -> npt.NDArray[np.uint8]: ...
    def recall_b(self, B: ArrayLike, *, option: Option = None) -> npt.NDArray[np.uint8]: ...
    def settle(self, A: ArrayLike, *, option: Option = None) -> Settled: ...
    def noise(
        self, k: int, samples: int = 10000, seed: int = 1, direction: str = "a_to_b", *, option: Option = None
    ) -> NoiseTable: ...
    def capacity(
        self, max_pairs: int, step: int = 1, density: float = 0.5, seed: int = 1, *, option: Option = None
    ) -> CapacityTable: ...
    def trace(self, A: ArrayLike, rounds: int = 50, *, option: Option = None) -> Trace: ...
    def energy(self, A: ArrayLike, B: ArrayLike) -> Union[np.int64, npt.NDArray[np.int64]]: ...
    def basins(
        self, R: int, samples: int = 1000, seed: int = 1, rounds: int = 50, *, option: Option = None
    ) -> BasinsTable: ...
    @property
    def pairs(self) -> Optional[Tuple[npt.NDArray[np.uint8], npt.NDArray[np.uint8]]]: ...
    @property
    def last_training(self) -> LastTraining: ...
    def save(self, path: Path) -> None: ...
    @staticmethod
    def load(
        path: Path,
        a_len: Optional[int] = None,
        b_len: Optional[int] = None,
        *,
        beta: Optional[float] = None,
        limit: Optional[float] = None,
        option: Optional[int] = None,
        unity: Optional[int] = None,
        max_presentations: int = 100,
    ) -> Memory: ...
    @staticmethod
    def from_weights(
        W: ArrayLike,
        *,
        beta: float = 0.5,
        limit: float = 0.5,
        option: int = 1,
        unity: int = 10,
        max_presentations: int = 100,
        A: Optional[ArrayLike] = None,
        B: Optional[ArrayLike] = None,
    ) -> Memory: ...
    def __getstate__(self) -> Tuple[bytes, int]: ...
    def __setstate__(self, state: Tuple[bytes, int]) -> None: ...

def load_pairs(path: Path) -> Tuple[npt.NDArray[np.uint8], npt.NDArray[np.uint8]]: ...
def save_pairs(
    path: Path,
    A: ArrayLike,
    B: ArrayLike,
    *,
    a_grid: Optional[Tuple[int, int]] = None,
    b_grid: Optional[Tuple[int, int]] = None,
) -> None: ...
def solve(
    folder: Path,
    A: Optional[ArrayLike] = None,
    B: Optional[ArrayLike] = None,
    *,
    a_grid: Optional[Tuple[int, int]] = None,
    b_grid: Optional[Tuple[int, int]] = None,
) -> SolveResult: ...

class plot:
    """Charts of hampa's results with matplotlib, imported only when a chart is drawn."""
    @staticmethod
    def curve(result: Union[TrainResult, Curve], ax: Optional[object] = None) -> object: ...
    @staticmethod
    def weights(memory: Union[Memory, ArrayLike], ax: Optional[object] = None) -> object: ...
    @staticmethod
    def noise(table: NoiseTable, ax: Optional[object] = None) -> object: ...
