import os
from collections.abc import Mapping, Sequence
from typing import Any, Optional, Union

import numpy
import numpy.typing

Words = Union[str, int, float]
Pair = Union[str, Sequence[Words]]
Segment = Union[str, tuple[Words, Words, Pair]]
Loss = Union[str, tuple[Words, str]]

STATUS_NAMES: tuple[str, ...]

class RefusedError(ValueError): ...

class CatalogueError(RefusedError):
    problems: list[str]

class Catalogue:
    @classmethod
    def from_text(cls, text: Union[str, bytes], source: str = ...) -> Catalogue: ...
    @classmethod
    def from_file(cls, path: Union[str, bytes, os.PathLike[str]]) -> Catalogue: ...
    @classmethod
    def from_dict(cls, catalogue: Mapping[str, Any], source: str = ...) -> Catalogue: ...
    @property
    def source(self) -> str: ...
    @property
    def names(self) -> list[str]: ...

def cables(catalogue: Optional[Catalogue] = ...) -> list[dict[str, Any]]: ...
def connectors(catalogue: Optional[Catalogue] = ...) -> list[dict[str, Any]]: ...
def table(
    mode: str,
    frequency: Words,
    length: Words,
    connectors: Optional[Pair] = ...,
    power: Optional[Words] = ...,
    load_swr: Optional[Words] = ...,
    catalogue: Optional[Catalogue] = ...,
    load_return_loss: Optional[Words] = ...,
    velocity_factor: Optional[Words] = ...,
) -> list[dict[str, Any]]: ...
def budget(
    frequency: Words,
    max_loss: Optional[Words] = ...,
    min_efficiency: Optional[Words] = ...,
    connectors: Optional[Pair] = ...,
    catalogue: Optional[Catalogue] = ...,
) -> dict[str, Any]: ...
def link(
    frequency: Optional[Words] = ...,
    segments: Optional[Sequence[Segment]] = ...,
    losses: Optional[Sequence[Loss]] = ...,
    power: Optional[Words] = ...,
    file: Optional[Union[str, os.PathLike[str]]] = ...,
    catalogue: Optional[Catalogue] = ...,
    load_swr: Optional[Words] = ...,
    load_return_loss: Optional[Words] = ...,
    velocity_factor: Optional[Words] = ...,
) -> dict[str, Any]: ...
def sweep(
    frequencies: numpy.typing.ArrayLike,
    length: Words,
    cables: Optional[Union[Pair, int]] = ...,
    connectors: Optional[Pair] = ...,
    catalogue: Optional[Catalogue] = ...,
    jobs: Optional[int] = ...,
) -> dict[str, Any]: ...
def network(
    cable: Words,
    length: Words,
    frequencies: numpy.typing.ArrayLike,
    connectors: Optional[Pair] = ...,
    velocity_factor: Optional[Words] = ...,
    catalogue: Optional[Catalogue] = ...,
) -> Any: ...
def to_dataframe(result: Union[list[dict[str, Any]], Mapping[str, Any]]) -> Any: ...
