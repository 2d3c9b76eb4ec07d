"""Reads the component table: every component of every context, with its fields, uniqueness, cleanup and events."""

import re
from dataclasses import dataclass, field

CONTEXTS = ["App", "Audio", "Game", "Init", "Input", "Service", "Ui"]
EVENT_KINDS = ["self", "self-removed", "any", "any-removed"]
IDENTIFIER = re.compile(r"^[A-Za-z][A-Za-z0-9]*$")


class TableError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: {message}")


@dataclass
class Field:
    name: str
    type: str


@dataclass
class Component:
    context: str
    index: int
    name: str
    line: int
    flag: bool = False
    has_form: bool = False
    listener: bool = False
    unique: bool = False
    class_name: str = ""
    cleanup: str = ""
    events: list = field(default_factory=list)
    index_name: str = ""
    index_field: str = ""
    fields: list = field(default_factory=list)

    @property
    def struct(self):
        """The C++ record's name."""
        return self.name + "Component"

    @property
    def class_label(self):
        """The class name that error texts quote."""
        return self.class_name or self.name + "Component"

    @property
    def lower(self):
        return self.name[0].lower() + self.name[1:]


@dataclass
class Event:
    context: str
    component: Component
    kind: str
    stem: str

    @property
    def any(self):
        return self.kind.startswith("any")

    @property
    def removed(self):
        return self.kind.endswith("removed")

    @property
    def listener(self):
        return self.stem + "Listener"

    @property
    def interface(self):
        return "I" + self.stem + "Listener"

    @property
    def callback(self):
        return "On" + ("Any" if self.any else "") + self.component.name + ("Removed" if self.removed else "")

    @property
    def system(self):
        return self.stem + "EventSystem"

    @property
    def passes_fields(self):
        return not self.removed and not self.component.flag


@dataclass
class Context:
    name: str
    line: int
    components: list = field(default_factory=list)
    cleanup_order: list = field(default_factory=list)
    event_first: list = field(default_factory=list)
    event_last: list = field(default_factory=list)
    event_all: list = field(default_factory=list)
    events: list = field(default_factory=list)
    # Where the context's cleanup-order and event-order lines stand, for errors about them.
    cleanup_line: int = 0
    event_order_line: int = 0
    event_order_lines: dict = field(default_factory=dict)

    def by_name(self, name):
        for c in self.components:
            if c.name == name:
                return c
        return None

    @property
    def has_ids(self):
        return self.by_name("Id") is not None


@dataclass
class Interface:
    name: str
    components: list
    line: int


@dataclass
class Table:
    path: str
    contexts: dict
    interfaces: list = field(default_factory=list)

    def shared_names(self):
        """Components that live in more than one context, in name order."""
        seen = {}
        for context in self.contexts.values():
            for c in context.components:
                if not c.listener:
                    seen.setdefault(c.name, []).append(context.name)
        return {name: ctxs for name, ctxs in sorted(seen.items()) if len(ctxs) > 1}


def parse_fields(path, line, text):
    fields = []
    for part in split_top_level(text):
        part = part.strip()
        if not part:
            raise TableError(path, line, "an empty field")
        pieces = part.split(None, 1)
        if len(pieces) != 2:
            raise TableError(path, line, f"a field needs a name and a type: '{part}'")
        name, type_ = pieces
        if not re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", name):
            raise TableError(path, line, f"'{name}' is no field name")
        fields.append(Field(name, type_.strip()))
    return fields


def split_top_level(text):
    """Splits at commas that are not inside angle brackets."""
    parts, depth, current = [], 0, ""
    for ch in text:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    parts.append(current)
    return parts


def read(path):
    contexts = {}
    interfaces = []
    current = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, raw in enumerate(lines, 1):
        text = raw.split("#", 1)[0].strip()
        if not text:
            continue
        words = text.split()
        if words[0] == "interface":
            if len(words) < 3 or not re.match(r"^I[A-Za-z0-9]+Entity$", words[1]):
                raise TableError(path, number, "'interface' takes an I...Entity name and the components it joins")
            interfaces.append(Interface(words[1], words[2:], number))
            continue
        if words[0] == "context":
            if len(words) != 2 or words[1] not in CONTEXTS:
                raise TableError(path, number, f"'context' takes one of {', '.join(CONTEXTS)}")
            if words[1] in contexts:
                raise TableError(path, number, f"the context {words[1]} appears twice")
            current = Context(words[1], number)
            contexts[current.name] = current
            continue
        if current is None:
            raise TableError(path, number, "a row before the first 'context' line")
        if words[0] == "cleanup-order":
            current.cleanup_order = words[1:]
            current.cleanup_line = number
            continue
        if words[0] == "event-order":
            if len(words) < 3 or words[1] not in ("first", "last", "all"):
                raise TableError(path, number, "'event-order' takes first, last or all and some events")
            getattr(current, "event_" + words[1]).extend(words[2:])
            current.event_order_line = number
            current.event_order_lines.update({stem: number for stem in words[2:]})
            continue
        current.components.append(parse_row(path, number, current.name, text))
    for name in CONTEXTS:
        if name not in contexts:
            raise TableError(path, len(lines), f"the context {name} is missing")
    table = Table(path, contexts, interfaces)
    check(table)
    return table


def parse_row(path, number, context, text):
    # The fields follow a colon that stands alone; attributes such as index=Name:Field hold colons of their own.
    parts = re.split(r"\s:(?:\s|$)", text, maxsplit=1)
    head, tail = parts[0], parts[1] if len(parts) > 1 else ""
    words = head.split()
    if len(words) < 2 or not words[0].isdigit():
        raise TableError(path, number, "a row starts with its index and its name")
    c = Component(context, int(words[0]), words[1], number)
    if not IDENTIFIER.match(c.name):
        raise TableError(path, number, f"'{c.name}' is no component name")
    for word in words[2:]:
        key, _, value = word.partition("=")
        if word == "flag":
            c.flag = True
        elif word == "has":
            c.flag = c.has_form = True
        elif word == "listener":
            c.listener = True
        elif word == "unique":
            c.unique = True
        elif key == "class" and value:
            c.class_name = value
        elif key == "cleanup" and value in ("remove", "destroy"):
            c.cleanup = value
        elif key == "events" and value:
            c.events = value.split(",")
            for kind in c.events:
                if kind not in EVENT_KINDS:
                    raise TableError(path, number, f"unknown event '{kind}': use {', '.join(EVENT_KINDS)}")
            if len(set(c.events)) != len(c.events):
                raise TableError(path, number, "an event is named twice")
        elif key == "index" and value:
            c.index_name, _, c.index_field = value.partition(":")
        else:
            raise TableError(path, number, f"unknown attribute '{word}'")
    if tail.strip():
        c.fields = parse_fields(path, number, tail)
    if c.flag and c.fields:
        raise TableError(path, number, "a flag has no fields")
    if c.listener and (c.fields or c.flag or c.unique or c.cleanup or c.events):
        raise TableError(path, number, "a listener row takes no fields and no other attributes")
    if c.listener != c.name.endswith("Listener"):
        raise TableError(path, number, "exactly the rows whose names end in Listener are listeners")
    if not c.flag and not c.listener and not c.fields:
        raise TableError(path, number, "a data component needs fields (or mark it 'flag')")
    if c.index_name:
        if c.flag or c.listener:
            raise TableError(path, number, "only a data component keys an index")
        if not c.index_field:
            c.index_field = c.fields[0].name
        if c.index_field not in [f.name for f in c.fields]:
            raise TableError(path, number, f"the index key '{c.index_field}' is not a field")
    if c.unique and c.cleanup == "remove":
        raise TableError(path, number, "a unique one-frame component is destroyed with its entity, not removed")
    return c


def stem(table, context, component, kind):
    shared = component.name in table.shared_names()
    return ((context if shared else "") + ("Any" if kind.startswith("any") else "") + component.name +
            ("Removed" if kind.endswith("removed") else ""))


def check(table):
    path = table.path
    shared = table.shared_names()
    for context in table.contexts.values():
        names = set()
        for position, c in enumerate(context.components):
            if c.index != position:
                raise TableError(path, c.line, f"index {c.index} where {position} comes next")
            if c.name in names:
                raise TableError(path, c.line, f"{c.name} appears twice in {context.name}")
            names.add(c.name)
        # Each declared event has its listener row, and each listener row serves a declared event.
        listeners = {c.name: c for c in context.components if c.listener}
        for c in context.components:
            for kind in c.events:
                event = Event(context.name, c, kind, stem(table, context.name, c, kind))
                if event.listener not in listeners:
                    raise TableError(path, c.line, f"its event {event.stem} has no row {event.listener}")
                context.events.append(event)
        served = {e.listener for e in context.events}
        for name, c in listeners.items():
            if name not in served:
                raise TableError(path, c.line, f"{name} serves no declared event")
        order_events(table, context)
        one_frame = [c.name for c in context.components if c.cleanup]
        cleanup_line = context.cleanup_line or context.line
        for name in context.cleanup_order:
            c = context.by_name(name)
            if c is None or not c.cleanup:
                raise TableError(path, cleanup_line, f"cleanup-order names {name}, which is no one-frame component")
        if len(set(context.cleanup_order)) != len(context.cleanup_order):
            raise TableError(path, cleanup_line, "cleanup-order names a component twice")
        if sorted(one_frame) != sorted(context.cleanup_order):
            missing = set(one_frame) - set(context.cleanup_order)
            raise TableError(path, cleanup_line, f"cleanup-order of {context.name} lacks {', '.join(sorted(missing))}")
    for interface in table.interfaces:
        for name in interface.components:
            if name not in shared:
                raise TableError(path, interface.line, f"{name} is not a component of several contexts")
    for name, ctxs in shared.items():
        rows = [table.contexts[x].by_name(name) for x in ctxs]
        first = rows[0]
        for other in rows[1:]:
            same = ([(f.name, f.type) for f in first.fields] == [(f.name, f.type) for f in other.fields] and
                    first.flag == other.flag and first.has_form == other.has_form and
                    first.class_label == other.class_label)
            if not same:
                raise TableError(path, other.line, f"{name} differs from its row in {first.context}")


def order_events(table, context):
    by_stem = {e.stem: e for e in context.events}
    if context.event_all:
        order = context.event_all
    else:
        pulled = set(context.event_first) | set(context.event_last)
        rest = [e.stem for e in sorted((e for e in context.events if e.stem not in pulled),
                                       key=lambda e: e.component.name.lower())]
        order = context.event_first + rest + context.event_last
    line = context.event_order_line or context.line
    for s in order:
        if s not in by_stem:
            raise TableError(table.path, context.event_order_lines.get(s, line),
                             f"event-order names {s}, which {context.name} does not declare")
    if sorted(order) != sorted(by_stem):
        raise TableError(table.path, line, f"event-order of {context.name} leaves events out or names one twice")
    context.events = [by_stem[s] for s in order]
