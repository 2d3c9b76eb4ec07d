#!/usr/bin/env python3
"""Writes the entity code of every context from the component table: records, index tables, entity accessors,
matchers, context accessors for uniques, change events, one-frame cleanup and the named entity indices.

    generate.py TABLE OUTDIR     writes OUTDIR/generated/..., touching only files whose text changed
    generate.py --list TABLE     prints the names of the files it writes, separated by semicolons
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table as tables  # noqa: E402

# The Game context's accessor bodies and event systems are the largest generated code: each is split into this many
# files, so that they compile side by side instead of holding up every link.
GAME_ENTITY_CHUNKS = 8
EVENT_CHUNKS = {"Game": 8, "Ui": 2}
BUILTINS = {"int", "float", "double", "bool", "char", "unsigned", "long", "short", "signed", "const", "void"}
BY_VALUE = {"int", "float", "double", "bool", "std::int64_t", "std::uint64_t", "std::int32_t", "std::uint32_t"}
CPP_KEYWORDS = {"default", "delete", "new", "private", "public", "protected", "template", "union", "export",
                "class", "struct", "operator", "this", "friend", "virtual", "register", "switch", "case"}


def file_names(table):
    names = ["Contexts.h", "Contexts.cpp", "SharedComponents.h", "SharedComponents.cpp"]
    for ctx in tables.CONTEXTS:
        names += [f"{ctx}ComponentsLookup.h", f"{ctx}Components.h", f"{ctx}Listeners.h", f"{ctx}Entity.h",
                  f"{ctx}Matcher.h", f"{ctx}Context.h", f"{ctx}Context.cpp"]
        chunks = GAME_ENTITY_CHUNKS if ctx == "Game" else 1
        names += [f"{ctx}Entity{i}.cpp" for i in range(chunks)]
        if table.contexts[ctx].events:
            names += [f"{ctx}EventSystems.h"] + event_file_names(ctx)
        if table.contexts[ctx].cleanup_order:
            names += [f"{ctx}CleanupSystems.h", f"{ctx}CleanupSystems.cpp"]
    return names


def event_file_names(ctx):
    parts = EVENT_CHUNKS.get(ctx, 1)
    return [f"{ctx}EventSystems.cpp"] + [f"{ctx}EventSystems{k}.cpp" for k in range(1, parts)]


def qualify(type_):
    """Names the game's own types from the global namespace, so that a field may share its type's name."""
    def one(match):
        name = match.group(0)
        if name.startswith("std::") or name in BUILTINS:
            return name
        return "::brindle::" + name
    text = re.sub(r"(?<![\w:])[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*", one, type_)
    return text.replace("<::", "< ::")


def param(type_):
    q = qualify(type_)
    return q if type_ in BY_VALUE else f"const {q}&"


def lower(name):
    return name[0].lower() + name[1:]


def new(field):
    return "new" + field.name[0].upper() + field.name[1:]


def params(fields):
    return ", ".join(f"{param(f.type)} {new(f)}" for f in fields)


def args(fields):
    return ", ".join(new(f) for f in fields)


def callback_params(fields):
    return "".join(f", {param(f.type)} {lower(f.name)}" for f in fields)


class Writer:
    def __init__(self):
        self.lines = []

    def __call__(self, text=""):
        self.lines.append(text)

    def text(self):
        return "\n".join(self.lines) + "\n"


HEADER = "// Written by tools/codegen from src/model/components.table. Edit the table, not this file.\n"


def header_file(*includes):
    """A header's opening: the notice, the includes (project ones, then standard ones after a blank line), the namespace."""
    w = Writer()
    w(HEADER)
    w("#pragma once")
    w()
    project = [i for i in includes if '"' in i]
    system = [i for i in includes if "<" in i]
    for i in project:
        w(i)
    if project and system:
        w()
    for i in system:
        w(i)
    w()
    w("namespace brindle")
    w("{")
    w()
    return w


def listener_type(table, ctx_name, c):
    event = next(e for e in table.contexts[ctx_name].events if e.listener == c.name)
    return f"std::vector<Weak<{event.interface}>>"


HOLDING = ("std::string", "std::vector", "std::deque", "std::shared_ptr", "std::exception_ptr", "std::unordered",
           "std::map", "std::set", "Weak<", "Retained<", "HashSet", "HashMap")


def holds_resources(c, listener_field=None):
    """Whether the record holds something that a spare must let go of."""
    types = [f.type for f in c.fields] + ([listener_field] if listener_field else [])
    return any(h in t for t in types for h in HOLDING)


def record(w, c, listener_field=None):
    w(f"struct {c.struct} final : ecs::IComponent")
    w("{")
    if listener_field:
        w(f"    {listener_field} value;")
    for f in c.fields:
        w(f"    {qualify(f.type)} {f.name}{{}};")
    if holds_resources(c, listener_field):
        # Made, cleared and let go of in a generated source file (record_bodies): defined here, they would be
        # instantiated, with all that the fields hold, in every file that includes the entity headers.
        s = c.struct
        w()
        w(f"    {s}() = default;")
        w(f"    {s}(const {s}&) = default;")
        w(f"    {s}({s}&&) = default;")
        w(f"    {s}& operator=(const {s}&) = default;")
        w(f"    {s}& operator=({s}&&) = default;")
        w(f"    ~{s}() override;")
        w()
        w("    void Clear() override;")
    w("};")
    w()


def record_bodies(w, c, listener_field=None):
    """The out-of-line members that record() declares for a record that holds resources."""
    if not holds_resources(c, listener_field):
        return
    s = c.struct
    w(f"{s}::~{s}() = default;")
    w()
    # A container is emptied in place and keeps its memory for the record's next holder; the rest start afresh.
    names = (["value"] if listener_field else []) + [f.name for f in c.fields]
    w(f"void {s}::Clear()")
    w("{")
    for n in names:
        w(f"    ClearForSpare({n});")
    w("}")
    w()


def shared_header(table):
    w = header_file('#include "ecs/Entity.h"', '#include "engine/core/Weak.h"', '#include "model/ComponentTypes.h"')
    shared = table.shared_names()
    for name, ctxs in shared.items():
        c = table.contexts[ctxs[0]].by_name(name)
        if not c.flag:
            w(f"// {name}, which {', '.join(ctxs)} entities all hold.")
            record(w, c)
    for name, ctxs in shared.items():
        c = table.contexts[ctxs[0]].by_name(name)
        w(f"// The {name} accessors of an entity of any of {', '.join(ctxs)}.")
        w(f"class I{name}Entity")
        w("{")
        w("public:")
        if c.flag:
            form = "has" if c.has_form else "is"
            w(f"    virtual bool {form}{name}() const = 0;")
            w(f"    virtual void {form}{name}(bool value) = 0;")
        else:
            w(f"    virtual bool has{name}() const = 0;")
            w(f"    virtual {c.struct}& {lower(name)}() const = 0;")
            w(f"    virtual void Add{name}({params(c.fields)}) = 0;")
            w(f"    virtual void Replace{name}({params(c.fields)}) = 0;")
            w(f"    virtual void Remove{name}() = 0;")
        w()
        w("protected:")
        w(f"    ~I{name}Entity() = default;")
        w("};")
        w()
    for interface in table.interfaces:
        ctxs = " and ".join(interface_contexts(table, interface))
        w(f"// An entity of {ctxs} that holds " + ", ".join(interface.components) + ".")
        w(f"class {interface.name} : " + ", ".join(f"public I{name}Entity" for name in interface.components))
        w("{")
        w("public:")
        w("    virtual ecs::Entity& AsEntity() = 0;")
        w()
        w("protected:")
        w(f"    ~{interface.name}() = default;")
        w("};")
        w()
    w("} // namespace brindle")
    return w.text()


def shared_source(table):
    w = Writer()
    w(HEADER)
    w('#include "generated/SharedComponents.h"')
    w()
    w("namespace brindle")
    w("{")
    w()
    for name, ctxs in table.shared_names().items():
        c = table.contexts[ctxs[0]].by_name(name)
        if not c.flag:
            record_bodies(w, c)
    w("} // namespace brindle")
    return w.text()


def interface_contexts(table, interface):
    return [name for name in tables.CONTEXTS
            if all(table.contexts[name].by_name(c) for c in interface.components)]


def lookup_header(ctx):
    w = header_file("#include <array>", "#include <string_view>")
    w(f"// The index of every {ctx.name} component, and its name.")
    w(f"struct {ctx.name}ComponentsLookup")
    w("{")
    for c in ctx.components:
        w(f"    static constexpr int {c.name} = {c.index};")
    n = len(ctx.components)
    w(f"    static constexpr int TotalComponents = {n};")
    w(f"    static const std::array<std::string_view, {n}> componentNames;")
    w("};")
    w()
    w("} // namespace brindle")
    return w.text()


def components_header(table, ctx):
    w = header_file('#include "generated/SharedComponents.h"')
    for e in ctx.events:
        w(f"class {e.interface};")
    w()
    shared = table.shared_names()
    for c in ctx.components:
        if c.name in shared or c.flag:
            continue
        record(w, c, listener_type(table, ctx.name, c) if c.listener else None)
    w("} // namespace brindle")
    return w.text()


def listeners_header(ctx):
    w = header_file(f'#include "generated/{ctx.name}Components.h"')
    w(f"class {ctx.name}Entity;")
    w()
    for e in ctx.events:
        what = ("removed from" if e.removed else "added to or replaced on")
        who = "any entity" if e.any else "its entity"
        w(f"// Told once a frame when {e.component.name} was {what} {who}.")
        w(f"class {e.interface}")
        w("{")
        w("public:")
        fields = e.component.fields if e.passes_fields else []
        w(f"    virtual void {e.callback}({ctx.name}Entity& entity{callback_params(fields)}) = 0;")
        w()
        w("protected:")
        w(f"    ~{e.interface}() = default;")
        w("};")
        w()
    w("} // namespace brindle")
    return w.text()


def entity_header(table, ctx):
    n = ctx.name
    shared = table.shared_names()
    joined = [i for i in table.interfaces if n in interface_contexts(table, i)]
    covered = {c for i in joined for c in i.components}
    bases = (["public ecs::Entity"] + [f"public {i.name}" for i in joined] +
             [f"public I{c.name}Entity" for c in ctx.components if c.name in shared and c.name not in covered])
    w = header_file(f'#include "generated/{n}ComponentsLookup.h"', f'#include "generated/{n}Listeners.h"')
    if ctx.has_ids:
        w(f"class {n}EntityRef;")
        w()
    w(f"// An entity of the {n} context, with the typed accessors of each of its components.")
    w(f"class {n}Entity final : " + ", ".join(bases))
    w("{")
    w("public:")
    w(f"    explicit {n}Entity(ecs::ContextBase& context) : Entity(context) {{}}")
    if joined:
        w("    ecs::Entity& AsEntity() override { return *this; }")
    w()
    if ctx.has_ids:
        w("    // Equal when the reference holds this entity's id; another entity with the same id is not this one.")
        w(f"    bool Equals(const {n}EntityRef& other) const;")
        w("    // The id's two halves folded together while the entity has one, else its address's.")
        w("    std::size_t Hash() const;")
        w()
    L = f"{n}ComponentsLookup"
    for c in ctx.components:
        ov = " override" if c.name in shared else ""
        i = f"{L}::{c.name}"
        if c.flag:
            form = "has" if c.has_form else "is"
            w(f"    bool {form}{c.name}() const{ov} {{ return HasComponent({i}); }}")
            w(f"    void {form}{c.name}(bool value){ov} {{ SetFlag({i}, value); }}")
            continue
        fields = c.fields if not c.listener else [tables.Field("value", listener_type(table, n, c))]
        w(f"    bool has{c.name}() const{ov} {{ return HasComponent({i}); }}")
        w(f"    {c.struct}& {lower(c.name)}() const{ov} {{ return Get<{c.struct}>({i}); }}")
        w(f"    void Add{c.name}({params(fields)}){ov};")
        w(f"    void Replace{c.name}({params(fields)}){ov};")
        w(f"    void Remove{c.name}(){ov} {{ RemoveComponent({i}); }}")
        if c.listener:
            event = next(e for e in ctx.events if e.listener == c.name)
            w(f"    void Add{c.name}(Weak<{event.interface}> listener);")
            w(f"    void Remove{c.name}(const {event.interface}& listener, bool removeComponentWhenEmpty = true);")
    w("};")
    w()
    w("} // namespace brindle")
    return w.text()


def entity_sources(table, ctx):
    n = ctx.name
    L = f"{n}ComponentsLookup"
    bodies = []
    shared = table.shared_names()
    for c in ctx.components:
        if c.flag:
            continue
        b = Writer()
        i = f"{L}::{c.name}"
        fields = c.fields if not c.listener else [tables.Field("value", listener_type(table, n, c))]
        if c.name not in shared:
            record_bodies(b, c, listener_type(table, n, c) if c.listener else None)
        for verb, op in (("Add", "AddComponent"), ("Replace", "ReplaceComponent")):
            b(f"void {n}Entity::{verb}{c.name}({params(fields)})")
            b("{")
            b(f"    auto& c = CreateComponent<{c.struct}>({i});")
            for f in fields:
                b(f"    c.{f.name} = {new(f)};")
            b(f"    {op}({i}, c);")
            b("}")
            b()
        if c.listener:
            event = next(e for e in ctx.events if e.listener == c.name)
            b(f"void {n}Entity::Add{c.name}(Weak<{event.interface}> listener)")
            b("{")
            b(f"    auto list = has{c.name}() ? std::move({lower(c.name)}().value) : decltype({c.struct}::value){{}};")
            b("    list.push_back(std::move(listener));")
            b(f"    Replace{c.name}(list);")
            b("}")
            b()
            b(f"void {n}Entity::Remove{c.name}(const {event.interface}& listener, bool removeComponentWhenEmpty)")
            b("{")
            b(f"    auto list = std::move({lower(c.name)}().value);")
            b("    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.Get() == &listener; });")
            b("    if (at != list.end())")
            b("        list.erase(at);")
            b("    if (removeComponentWhenEmpty && list.empty())")
            b(f"        Remove{c.name}();")
            b("    else")
            b(f"        Replace{c.name}(list);")
            b("}")
            b()
        bodies.append(b.text())
    if ctx.has_ids:
        b = Writer()
        b(f"bool {n}Entity::Equals(const {n}EntityRef& other) const")
        b("{")
        b("    return other.Id >= 0 && hasId() && id().Value == other.Id;")
        b("}")
        b()
        b(f"std::size_t {n}Entity::Hash() const")
        b("{")
        b("    if (!hasId())")
        b("        return std::hash<const void*>{}(this);")
        b("    const auto value = std::uint64_t(id().Value);")
        b("    return std::size_t(std::uint32_t(value) ^ std::uint32_t(value >> 32));")
        b("}")
        b()
        bodies.append(b.text())
    chunks = GAME_ENTITY_CHUNKS if n == "Game" else 1
    out = []
    per = (len(bodies) + chunks - 1) // chunks if bodies else 0
    for k in range(chunks):
        w = Writer()
        w(HEADER)
        w(f'#include "generated/{n}Entity.h"')
        if ctx.has_ids:
            w('#include "model/EntityRefs.h"')
        w()
        w("#include <algorithm>")
        w()
        w("namespace brindle")
        w("{")
        w()
        for body in bodies[k * per:(k + 1) * per]:
            w(body.rstrip("\n"))
            w()
        w("} // namespace brindle")
        out.append(w.text())
    return out


def matcher_header(ctx):
    n = ctx.name
    w = header_file('#include "ecs/Matcher.h"')
    w(f"// The matcher of each {n} component, made on first use and kept.")
    w(f"struct {n}Matcher")
    w("{")
    w("    template <class... M>")
    w("    static ecs::Matcher AllOf(const ecs::Matcher& first, const M&... rest)")
    w("    {")
    w("        return ecs::Matcher::AllOf(first, rest...);")
    w("    }")
    w("    template <class... M>")
    w("    static ecs::Matcher AnyOf(const ecs::Matcher& first, const M&... rest)")
    w("    {")
    w("        return ecs::Matcher::AnyOf(first, rest...);")
    w("    }")
    w("    static ecs::Matcher AllOf(std::initializer_list<int> indices) { return ecs::Matcher::AllOfIndices(indices); }")
    w("    static ecs::Matcher AnyOf(std::initializer_list<int> indices) { return ecs::Matcher::AnyOfIndices(indices); }")
    w()
    for c in ctx.components:
        w(f"    static const ecs::Matcher& {c.name}();")
    w("};")
    w()
    w("} // namespace brindle")
    return w.text()


def context_header(table, ctx):
    n = ctx.name
    w = header_file('#include "ecs/Context.h"', f'#include "generated/{n}Entity.h"', f'#include "generated/{n}Matcher.h"', "#include <array>", "#include <cstdint>")
    w(f"// The {n} context: its entities, and the accessors of the components it holds at most once.")
    w(f"class {n}Context final : public ecs::Context<{n}Entity>")
    w("{")
    w("public:")
    w(f"    {n}Context();")
    w()
    if ctx.has_ids:
        w("    // Ids start at 0 in every run and are never stored.")
        w("    std::int64_t GetNextId() { return _nextId++; }")
        w("    void ResetIds() { _nextId = 0; }")
        w("    // From now on every entity gets the next Id when it is made, before anything else hears of it.")
        w("    void GiveIds() { _givesIds = true; }")
        w()
    L = f"{n}ComponentsLookup"
    for c in ctx.components:
        if not c.unique:
            continue
        i = f"{L}::{c.name}"
        lo = lower(c.name)
        w(f"    {n}Entity* {lo}Entity() {{ return SingleGroup({i}).SingleEntity(); }}")
        if c.flag:
            form = "has" if c.has_form else "is"
            w(f"    bool {form}{c.name}() {{ return {lo}Entity() != nullptr; }}")
            w(f"    void {form}{c.name}(bool value);")
        else:
            w(f"    bool has{c.name}() {{ return {lo}Entity() != nullptr; }}")
            w(f"    {c.struct}& {lo}() {{ return RequireUnique({lo}Entity(), {i}).{lo}(); }}")
            w(f"    {n}Entity& Set{c.name}({params(c.fields)});")
            w(f"    void Replace{c.name}({params(c.fields)});")
            w(f"    void Remove{c.name}();")
    w()
    w("    // The index cache of the named entity indices: found by name once, then by position.")
    w("    ecs::EntityIndexBase*& IndexSlot(int slot) { return _indexSlots[std::size_t(slot)]; }")
    w()
    w("private:")
    if ctx.has_ids:
        w("    void EntityCreated(ecs::Entity& entity) override;")
    w(f"    static {n}Entity& RequireUnique({n}Entity* holder, int index);")
    w(f"    [[noreturn]] void ThrowAlreadySet(std::string_view name, std::string_view className,")
    w("                                      std::string_view accessor);")
    w()
    if ctx.has_ids:
        w("    std::int64_t _nextId = 0;")
        w("    bool _givesIds = false;")
    w("    std::array<ecs::EntityIndexBase*, 32> _indexSlots{};")
    w("};")
    w()
    w("} // namespace brindle")
    return w.text()


def context_source(table, ctx):
    n = ctx.name
    L = f"{n}ComponentsLookup"
    w = Writer()
    w(HEADER)
    w(f'#include "generated/{n}Context.h"')
    w()
    w("#include <fmt/format.h>")
    w()
    w("namespace brindle")
    w("{")
    w()
    names = ", ".join(f'"{c.name}"' for c in ctx.components)
    w(f"const std::array<std::string_view, {len(ctx.components)}> {L}::componentNames{{{names}}};")
    w()
    for c in ctx.components:
        w(f"const ecs::Matcher& {n}Matcher::{c.name}()")
        w("{")
        w(f"    static const ecs::Matcher matcher = ecs::Matcher::Single({L}::{c.name}, {L}::componentNames);")
        w("    return matcher;")
        w("}")
        w()
    holds = ", ".join("true" if (not c.flag and holds_resources(c, listener_type(table, n, c) if c.listener else None))
                      else "false" for c in ctx.components)
    w("namespace")
    w("{")
    w(f"constexpr std::array<bool, {len(ctx.components)}> holdsResources{{{holds}}};")
    w("} // namespace")
    w()
    w(f'{n}Context::{n}Context() : Context({{"{n}", {L}::componentNames, holdsResources}}, 0) {{}}')
    w()
    if ctx.has_ids:
        w(f"void {n}Context::EntityCreated(ecs::Entity& entity)")
        w("{")
        w("    if (_givesIds)")
        w(f"        static_cast<{n}Entity&>(entity).AddId(_nextId++);")
        w("    Context::EntityCreated(entity);")
        w("}")
        w()
    w(f"{n}Entity& {n}Context::RequireUnique({n}Entity* holder, int index)")
    w("{")
    w("    if (!holder)")
    w(f'        throw ecs::EcsError(fmt::format("{n} holds no {{}}", {L}::componentNames[std::size_t(index)]));')
    w("    return *holder;")
    w("}")
    w()
    w(f"void {n}Context::ThrowAlreadySet(std::string_view name, std::string_view className, std::string_view accessor)")
    w("{")
    w('    throw ecs::EcsError(fmt::format("Could not set {0}!\\n{1} already has an entity with {2}!\\n"')
    w('                                    "You should check if the context already has a {3}Entity before setting it "')
    w('                                    "or use context.Replace{0}().",')
    w(f'                                    name, "{n}", className, accessor));')
    w("}")
    w()
    for c in ctx.components:
        if not c.unique:
            continue
        lo = lower(c.name)
        if c.flag:
            form = "has" if c.has_form else "is"
            w(f"void {n}Context::{form}{c.name}(bool value)")
            w("{")
            w(f"    {n}Entity* holder = {lo}Entity();")
            w("    if ((holder != nullptr) == value)")
            w("        return;")
            w("    if (value)")
            w(f"        CreateEntity().{form}{c.name}(true);")
            w("    else")
            w("        holder->Destroy();")
            w("}")
            w()
            continue
        w(f"{n}Entity& {n}Context::Set{c.name}({params(c.fields)})")
        w("{")
        w(f"    if (has{c.name}())")
        w(f'        ThrowAlreadySet("{c.name}", "{c.class_label}", "{lo}");')
        w("    auto& holder = CreateEntity();")
        w(f"    holder.Add{c.name}({args(c.fields)});")
        w("    return holder;")
        w("}")
        w()
        w(f"void {n}Context::Replace{c.name}({params(c.fields)})")
        w("{")
        w(f"    if ({n}Entity* holder = {lo}Entity())")
        w(f"        holder->Replace{c.name}({args(c.fields)});")
        w("    else")
        w(f"        Set{c.name}({args(c.fields)});")
        w("}")
        w()
        w(f"void {n}Context::Remove{c.name}()")
        w("{")
        w(f"    RequireUnique({lo}Entity(), {L}::{c.name}).Destroy();")
        w("}")
        w()
    w("} // namespace brindle")
    return w.text()


def feature_header(name, comment, parts=1):
    w = header_file('#include "ecs/Systems.h"')
    w("class Contexts;")
    w()
    w(f"// {comment}")
    w(f"class {name} final : public ecs::Feature")
    w("{")
    w("public:")
    w(f"    explicit {name}(Contexts& contexts);")
    if parts > 1:
        w()
        w("private:")
        w("    // Each adds the systems of one generated source file, in the feature's order.")
        for k in range(parts):
            w(f"    void AddPart{k}(Contexts& contexts);")
    w("};")
    w()
    w("} // namespace brindle")
    return w.text()


def systems_source(ctx, events, part=0, parts=1):
    """The event (or cleanup) systems of a context; event systems may be split into parts, each file holding a run of
    them and the member that adds them, the first file also the feature's constructor."""
    n = ctx.name
    per = (len(ctx.events) + parts - 1) // parts
    mine = ctx.events[part * per:(part + 1) * per] if events else []
    E = f"{n}Entity"
    ctxvar = f"contexts.{n.lower()}"
    w = Writer()
    w(HEADER)
    w(f'#include "generated/{n}{"Event" if events else "Cleanup"}Systems.h"')
    w()
    w('#include "ecs/ReactiveSystem.h"')
    w('#include "generated/Contexts.h"')
    w()
    w("#include <algorithm>")
    w()
    w("namespace brindle")
    w("{")
    w("namespace")
    w("{")
    w()
    if events:
        w("// Calls each live listener of a copied list; a listener that has died is dropped from the live one.")
        w("template <class Listener, class Live, class Call>")
        w("void Deliver(std::vector<Weak<Listener>>& buffer, Live&& live, Call&& call)")
        w("{")
        w("    bool dead = false;")
        w("    for (const Weak<Listener>& listener : buffer)")
        w("    {")
        w("        if (Listener* target = listener.Get())")
        w("            call(*target);")
        w("        else")
        w("            dead = true;")
        w("    }")
        w("    if (dead)")
        w("        if (auto* list = live())")
        w("            std::erase_if(*list, [](const Weak<Listener>& l) { return !l; });")
        w("}")
        w()
    for e in mine:
        c = e.component
        lo = lower(c.name)
        has = ("has" if c.has_form else "is") + c.name if c.flag else "has" + c.name
        present = f"e.{has}()"
        cond = f"!{present}" if e.removed else present
        trigger = "Removed" if e.removed else "Added"
        lis = e.listener
        fields = c.fields if e.passes_fields else []
        call_args = "".join(f", component.{f.name}" for f in fields)
        w(f"class {e.system} final : public ecs::ReactiveSystem<{E}>")
        w("{")
        w("public:")
        if e.any:
            w(f"    explicit {e.system}(Contexts& contexts)")
            w(f"        : ReactiveSystem({ctxvar}, {n}Matcher::{c.name}().{trigger}()),")
            w(f"          _listeners({ctxvar}.GetGroup({n}Matcher::{lis}()))")
            w("    {}")
        else:
            w(f"    explicit {e.system}(Contexts& contexts) : ReactiveSystem({ctxvar}, {n}Matcher::{c.name}().{trigger}()) {{}}")
        w()
        w("private:")
        if e.any:
            w(f"    bool Filter(const {E}& e) const override {{ return {cond}; }}")
        else:
            w(f"    bool Filter(const {E}& e) const override {{ return {cond} && e.has{lis}(); }}")
        w()
        w(f"    void Execute({E}& e) override")
        w("    {")
        w("        if (!Filter(e))")
        w("            return; // an earlier callback of this run changed it")
        if fields:
            w(f"        auto& component = e.{lo}();")
        if e.any:
            w("        // A snapshot: a callback may add or destroy listener entities.")
            w(f"        for ({E}& holder : _listeners.GetEntities())")
            w("        {")
            w(f"            if (!holder.has{lis}())")
            w("                continue;")
            w(f"            _listenerBuffer = holder.{lower(lis)}().value;")
            w("            Deliver(")
            w("                _listenerBuffer,")
            w(f"                [&holder] {{ return holder.has{lis}() ? &holder.{lower(lis)}().value : nullptr; }},")
            w(f"                [&](auto& listener) {{ listener.{e.callback}(e{call_args}); }});")
            w("        }")
        else:
            w(f"        _listenerBuffer = e.{lower(lis)}().value;")
            w(f"        Deliver(")
            w("            _listenerBuffer,")
            w(f"            [&e] {{ return e.has{lis}() ? &e.{lower(lis)}().value : nullptr; }},")
            w(f"            [&](auto& listener) {{ listener.{e.callback}(e{call_args}); }});")
        w("    }")
        w()
        if e.any:
            w(f"    ecs::Group<{E}>& _listeners;")
        w(f"    std::vector<Weak<{e.interface}>> _listenerBuffer;")
        w("};")
        w()
    for name in ctx.cleanup_order if not events else []:
        c = ctx.by_name(name)
        cls = ("Remove" if c.cleanup == "remove" else "Destroy") + c.name + n + "System"
        if c.cleanup == "destroy":
            action = "e->Destroy();"
        elif c.flag:
            action = f"e->{'has' if c.has_form else 'is'}{c.name}(false);"
        else:
            action = f"e->Remove{c.name}();"
        w(f"class {cls} final : public ecs::ICleanupSystem")
        w("{")
        w("public:")
        w(f"    explicit {cls}(Contexts& contexts) : _group({ctxvar}.GetGroup({n}Matcher::{c.name}())) {{}}")
        w()
        w("    void Cleanup() override")
        w("    {")
        w(f"        for ({E}* e : _group.GetEntities(_buffer))")
        w(f"            {action}")
        w("    }")
        w()
        w("private:")
        w(f"    ecs::Group<{E}>& _group;")
        w(f"    std::vector<{E}*> _buffer;")
        w("};")
        w()
    w("} // namespace")
    w()
    if events and parts == 1:
        w(f'{n}EventSystems::{n}EventSystems(Contexts& contexts) : Feature("{n}EventSystems")')
        w("{")
        for e in ctx.events:
            w(f"    Add<{e.system}>(contexts);")
        w("}")
        w()
    elif events:
        if part == 0:
            w(f'{n}EventSystems::{n}EventSystems(Contexts& contexts) : Feature("{n}EventSystems")')
            w("{")
            for k in range(parts):
                w(f"    AddPart{k}(contexts);")
            w("}")
            w()
        w(f"void {n}EventSystems::AddPart{part}(Contexts& contexts)")
        w("{")
        for e in mine:
            w(f"    Add<{e.system}>(contexts);")
        w("}")
        w()
    else:
        w(f'{n}CleanupSystems::{n}CleanupSystems(Contexts& contexts) : Feature("{n}CleanupSystems")')
        w("{")
        for name in ctx.cleanup_order:
            c = ctx.by_name(name)
            cls = ("Remove" if c.cleanup == "remove" else "Destroy") + c.name + n + "System"
            w(f"    Add<{cls}>(contexts);")
        w("}")
        w()
    w("} // namespace brindle")
    return w.text()


def index_rows(table):
    rows = []
    for ctx in table.contexts.values():
        for c in ctx.components:
            if c.index_name:
                rows.append((c.index_name, ctx, c))
    order = {"Game": 0, "App": 1, "Ui": 2, "Audio": 3}
    rows.sort(key=lambda r: (r[0], order.get(r[1].name, 9)))
    return rows


def contexts_header(table):
    w = Writer()
    w(HEADER)
    w("#pragma once")
    w()
    for ctx in tables.CONTEXTS:
        w(f'#include "generated/{ctx}Context.h"')
    w()
    w("#include <array>")
    w("#include <memory>")
    w("#include <string_view>")
    w()
    w("namespace brindle")
    w("{")
    w()
    w("// The seven contexts of the game, made together and in a fixed order.")
    w("class Contexts")
    w("{")
    w("public:")
    w("    Contexts();")
    w("    Contexts(const Contexts&) = delete;")
    w("    Contexts& operator=(const Contexts&) = delete;")
    w()
    w("    // The one instance of the run, made by its first reader; a restart in one process destroys it first.")
    w("    static Contexts& sharedInstance();")
    w("    static void DestroySharedInstance();")
    w()
    for ctx in tables.CONTEXTS:
        w(f"    {ctx}Context {ctx.lower()};")
    w()
    w("    std::array<ecs::ContextBase*, 7> allContexts();")
    w()
    w("    // Ids start again from 0: the root object does this once, before any entity of the run.")
    w("    void ResetEntityIds();")
    w("    // From now on every App, Game and Ui entity gets an Id when it is made.")
    w("    void AddEntityIdEventHandlers();")
    w("    // Destroys every entity of every context.")
    w("    void Reset();")
    w()
    w("    // The names of the entity indices; a name is per context.")
    names = sorted({r[0] for r in index_rows(table)})
    for name in names:
        w(f'    static constexpr std::string_view {name}Index = "{name}";')
    w('    static constexpr std::string_view UniqueViewsByTemplateId = "UniqueViewsByTemplateId";')
    w('    static constexpr std::string_view UniqueStatNodesByStatId = "UniqueSkillNodesBySkillId";')
    w()
    w("private:")
    w("    void InitializeEntityIndices();")
    w("    void UniqueViewInitializeEntityIndex();")
    w("    void UniqueStatNodesEntityIndex();")
    w("};")
    w()
    w("// The lookups of the named entity indices: the entity that holds a key, or null.")
    w("namespace ContextsExtensions")
    w("{")
    for name, ctx, c in index_rows(table):
        f = next(f for f in c.fields if f.name == c.index_field)
        w(f"{ctx.name}Entity* GetEntityWith{name}({ctx.name}Context& context, {param(f.type)} {c.index_field});")
    w("} // namespace ContextsExtensions")
    w()
    w("} // namespace brindle")
    return w.text()


def contexts_source(table):
    w = Writer()
    w(HEADER)
    w('#include "generated/Contexts.h"')
    w()
    w('#include "ecs/EntityIndex.h"')
    w()
    w("namespace brindle")
    w("{")
    w("namespace")
    w("{")
    w()
    w("std::unique_ptr<Contexts>& Shared()")
    w("{")
    w("    static std::unique_ptr<Contexts> shared;")
    w("    return shared;")
    w("}")
    w()
    for name, ctx, c in index_rows(table):
        f = next(f for f in c.fields if f.name == c.index_field)
        key = qualify(f.type)
        w(f"// The key of the {name} index: from the record that changed, or else from the one the entity holds.")
        w(f"struct {ctx.name}{name}Key")
        w("{")
        w(f"    {key} operator()(const {ctx.name}Entity& e, const ecs::IComponent* changed) const")
        w("    {")
        w(f"        return changed ? static_cast<const {c.struct}*>(changed)->{c.index_field} : e.{lower(c.name)}().{c.index_field};")
        w("    }")
        w("};")
        # Ids rise one by one: kept as they are, those made together lie together in the index's table.
        hash = "ecs::SequentialHash" if name == "Id" else f"std::hash<{key}>"
        w(f"using {ctx.name}{name}Index = ecs::PrimaryEntityIndex<{ctx.name}Entity, {key}, {hash}, {ctx.name}{name}Key>;")
        w()
    w("} // namespace")
    w()
    w("Contexts::Contexts()")
    w("{")
    w("    InitializeEntityIndices();")
    w("    UniqueViewInitializeEntityIndex();")
    w("    UniqueStatNodesEntityIndex();")
    w("}")
    w()
    w("Contexts& Contexts::sharedInstance()")
    w("{")
    w("    auto& shared = Shared();")
    w("    if (!shared)")
    w("        shared = std::make_unique<Contexts>();")
    w("    return *shared;")
    w("}")
    w()
    w("void Contexts::DestroySharedInstance()")
    w("{")
    w("    Shared().reset();")
    w("}")
    w()
    w("std::array<ecs::ContextBase*, 7> Contexts::allContexts()")
    w("{")
    w("    return {" + ", ".join(f"&{c.lower()}" for c in tables.CONTEXTS) + "};")
    w("}")
    w()
    w("void Contexts::ResetEntityIds()")
    w("{")
    for c in ("app", "game", "ui"):
        w(f"    {c}.ResetIds();")
    w("}")
    w()
    w("void Contexts::AddEntityIdEventHandlers()")
    w("{")
    for c in ("App", "Game", "Ui"):
        w(f"    {c.lower()}.GiveIds();")
    w("}")
    w()
    w("void Contexts::Reset()")
    w("{")
    w("    for (ecs::ContextBase* context : allContexts())")
    w("        context->DestroyAllEntities();")
    w("}")
    w()
    w("void Contexts::InitializeEntityIndices()")
    w("{")
    for name, ctx, c in index_rows(table):
        f = next(f for f in c.fields if f.name == c.index_field)
        v = ctx.name.lower()
        key = qualify(f.type)
        w(f"    {v}.AddEntityIndex(std::string({name}Index),")
        w(f"        std::make_unique<{ctx.name}{name}Index>(std::string({name}Index), {v}.GetGroup({ctx.name}Matcher::{c.name}())));")
    w("}")
    w()
    slots = {}
    for name, ctx, c in index_rows(table):
        slot = slots.setdefault(ctx.name, 0)
        slots[ctx.name] = slot + 1
        f = next(f for f in c.fields if f.name == c.index_field)
        key = qualify(f.type)
        w(f"{ctx.name}Entity* ContextsExtensions::GetEntityWith{name}({ctx.name}Context& context, {param(f.type)} {c.index_field})")
        w("{")
        w(f"    ecs::EntityIndexBase*& index = context.IndexSlot({slot});")
        w("    if (!index)")
        w(f"        index = &context.GetEntityIndex(Contexts::{name}Index);")
        w(f"    return static_cast<{ctx.name}{name}Index*>(index)->Get({c.index_field});")
        w("}")
        w()
    w("} // namespace brindle")
    return w.text()


def generate(table):
    files = {"SharedComponents.h": shared_header(table), "SharedComponents.cpp": shared_source(table),
             "Contexts.h": contexts_header(table),
             "Contexts.cpp": contexts_source(table)}
    for name in tables.CONTEXTS:
        ctx = table.contexts[name]
        files[f"{name}ComponentsLookup.h"] = lookup_header(ctx)
        files[f"{name}Components.h"] = components_header(table, ctx)
        files[f"{name}Listeners.h"] = listeners_header(ctx)
        files[f"{name}Entity.h"] = entity_header(table, ctx)
        for k, text in enumerate(entity_sources(table, ctx)):
            files[f"{name}Entity{k}.cpp"] = text
        files[f"{name}Matcher.h"] = matcher_header(ctx)
        files[f"{name}Context.h"] = context_header(table, ctx)
        files[f"{name}Context.cpp"] = context_source(table, ctx)
        if ctx.events:
            parts = EVENT_CHUNKS.get(name, 1)
            files[f"{name}EventSystems.h"] = feature_header(
                f"{name}EventSystems", f"Tells the {name} listeners of each change since their last turn, in a fixed order.",
                parts)
            for k, file in enumerate(event_file_names(name)):
                files[file] = systems_source(ctx, True, k, parts)
        if ctx.cleanup_order:
            files[f"{name}CleanupSystems.h"] = feature_header(
                f"{name}CleanupSystems", f"Ends the {name} one-frame components at the end of every frame.")
            files[f"{name}CleanupSystems.cpp"] = systems_source(ctx, False)
    assert sorted(files) == sorted(file_names(table)), set(files) ^ set(file_names(table))
    return files


def check_names(table):
    for ctx in table.contexts.values():
        for c in ctx.components:
            if lower(c.name) in CPP_KEYWORDS:
                raise tables.TableError(table.path, c.line, f"'{lower(c.name)}' is a C++ keyword")


def main():
    listing = sys.argv[1:2] == ["--list"]
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    path = sys.argv[2] if listing else sys.argv[1]
    try:
        table = tables.read(path)
        check_names(table)
    except tables.TableError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    if listing:
        print(";".join(file_names(table)))
        return 0
    out = os.path.join(sys.argv[2], "generated")
    os.makedirs(out, exist_ok=True)
    for name, text in generate(table).items():
        target = os.path.join(out, name)
        try:
            with open(target, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except FileNotFoundError:
            pass
        with open(target + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(target + ".tmp", target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
