// A schema-level reading of an exported IFC file, independent of web-ifc's own parser: the file
// is split into entity instances by the STEP parser below (ISO 10303-21) and every instance is
// checked against the IFC4 schema as web-ifc's generated tables carry it:
//   - ToRawLineData gives each entity's attributes in order, inherited ones first, with the
//     attributes that a subtype redeclares as derived (written "*");
//   - ifc-schema.d.ts gives each attribute's type and whether it is OPTIONAL, the members of
//     every SELECT and ENUMERATION, and the underlying type of every defined type;
//   - the runtime classes give the entity hierarchy and the kind of each defined type.
// The tables carry neither aggregate bounds nor ABSTRACT nor WHERE rules; lists are only checked
// to be non-empty (every aggregate of the entities the export writes is bounded [1:?] or more).
// REAL and NUMBER share one kind in the tables, so a NUMBER must be written as a real too.
'use strict';

const fs = require('fs');
const path = require('path');

const GUID_ALPHABET = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$';

// ---------------------------------------------------------------------------------------------
// The schema

function loadSchema(WebIFC, name) {
    const id = WebIFC.SchemaNames.findIndex((names) => names && names.includes(name));
    if (id < 0) throw new Error(`web-ifc has no tables of schema ${name}`);
    const dir = path.dirname(require.resolve('web-ifc'));
    const dts = fs.readFileSync(path.join(dir, 'ifc-schema.d.ts'), 'utf8');
    const start = dts.indexOf(`export declare namespace ${name} {`);
    const end = dts.indexOf('export declare namespace', start + 1);
    const ns = dts.slice(start, end < 0 ? dts.length : end);
    const runtime = WebIFC[name];

    const classes = new Map(); // name -> {props: Map(attr -> ts type), statics: [], value}
    const classRe = /^ {4}class (\w+)(?: extends \w+)? \{\n([\s\S]*?)^ {4}\}/gm;
    for (let m; (m = classRe.exec(ns));) {
        const info = {props: new Map(), statics: [], value: null};
        for (const line of m[2].split('\n')) {
            let p;
            if ((p = /^ {8}static (\w+): any;/.exec(line))) info.statics.push(p[1]);
            else if ((p = /^ {8}value: (.*);$/.exec(line))) info.value = p[1];
            else if ((p = /^ {8}([A-Z]\w*): (.*);$/.exec(line))) info.props.set(p[1], p[2]);
        }
        classes.set(m[1], info);
    }
    const selects = new Map();
    for (const m of ns.matchAll(/^ {4}type (\w+) = (.*);$/gm)) selects.set(m[1], m[2]);

    const rawLine = WebIFC.ToRawLineData[id];
    const entities = new Map(); // UPPER NAME -> {name, cls, attrs: [{name, derived, optional, type}]}
    for (const [cname, info] of classes) {
        const code = WebIFC[cname.toUpperCase()];
        if (code === undefined || !rawLine[code] || typeof runtime[cname] !== 'function') continue;
        const attrs = attributeOrder(rawLine[code]).map((attr) => {
            if (attr === null) return {name: '(derived)', derived: true};
            const ts = info.props.get(attr);
            if (ts === undefined) throw new Error(`${cname}.${attr} has no type in ifc-schema.d.ts`);
            const optional = ts.endsWith(' | null');
            return {name: attr, derived: false, optional,
                    type: optional ? ts.slice(0, -' | null'.length) : ts};
        });
        entities.set(cname.toUpperCase(), {name: cname, cls: runtime[cname], attrs});
    }
    return {name, classes, selects, entities, runtime};
}

// The attribute names of an entity in file order, null where the attribute is derived: the
// table's function is run on an object that answers every attribute with a marker of its name.
function attributeOrder(toRaw) {
    const marker = (attr) => {
        const m = {label: attr, attr};
        m.value = m;
        m.map = () => m; // lists are mapped element by element
        return m;
    };
    const probe = new Proxy({}, {get: (_, p) => (typeof p === 'string' ? marker(p) : undefined)});
    return toRaw(probe).map((item) => {
        if (item === undefined) return null;
        const attr = item.attr || (item.value && item.value.attr);
        if (!attr) throw new Error('unreadable attribute in web-ifc tables: ' + String(item));
        return attr;
    });
}

// A type written in ifc-schema.d.ts as one of the forms the generator produces.
function parseType(schema, ts) {
    let m;
    ts = ts.trim();
    if ((m = /^(.*)\[\]$/.exec(ts))) return {list: parseType(schema, m[1])};
    if ((m = /^Array<(.*)>$/.exec(ts))) return {list: parseType(schema, m[1])};
    if ((m = /^\(Handle<(\w+)> \| \w+\)$/.exec(ts)))
        return m[1] === 'logical' ? {prim: 'logical'} : {entity: m[1]};
    if (ts === '(NumberHandle | number)' || ts === 'number') return {prim: 'number'};
    if (ts === 'logical' || ts === 'boolean' || ts === 'string') return {prim: ts};
    if (/^\w+$/.test(ts)) return {named: ts};
    throw new Error(`type "${ts}" of ifc-schema.d.ts is not understood`);
}

// What a named type is: an entity, an enumeration, a select or a defined type.
function resolveNamed(schema, name) {
    if (schema.entities.has(name.toUpperCase())) return {entity: name};
    const sel = schema.selects.get(name);
    if (sel !== undefined) {
        const members = sel.split(/ \| (?![^(]*\))/).map((s) => parseType(schema, s));
        return {select: name, members};
    }
    const cls = schema.classes.get(name);
    if (!cls) return {unknown: name};
    if (cls.statics.length > 0) return {enumeration: name, values: cls.statics};
    const kind = new schema.runtime[name](0).type;
    const defined = {defined: name};
    if (kind === 1) defined.prim = 'string';
    else if (kind === 4) defined.prim = 'real';
    else if (kind === 10) defined.prim = 'integer';
    else if (kind === 3) defined.prim = name === 'IfcLogical' ? 'logical' : 'boolean';
    else if (kind === 5 && cls.value) defined.underlying = parseType(schema, cls.value);
    else defined.prim = 'unsupported';
    return defined;
}

function isSubtype(schema, typeName, required) {
    const sub = schema.entities.get(typeName);
    const sup = schema.entities.get(required.toUpperCase());
    return !!sub && !!sup && (sub.cls === sup.cls || sub.cls.prototype instanceof sup.cls);
}

// ---------------------------------------------------------------------------------------------
// The STEP file

// Bytes and lines: every line ends with CR LF and every other byte is printable ASCII.
function checkBytes(bytes, report) {
    let line = 1;
    for (let k = 0; k < bytes.length; ++k) {
        const b = bytes[k];
        if (b === 0x0d && bytes[k + 1] === 0x0a) {
            ++k;
            ++line;
        } else if (b < 0x20 || b > 0x7e) {
            report(`line ${line}: byte 0x${b.toString(16).padStart(2, '0')} outside 0x20-0x7E`);
        }
    }
    if (bytes.length < 2 || bytes[bytes.length - 2] !== 0x0d || bytes[bytes.length - 1] !== 0x0a)
        report('the file does not end with CR LF');
}

// The characters of a STEP string body (between the apostrophes) with its escapes undone.
function decodeString(body) {
    let out = '';
    for (let k = 0; k < body.length;) {
        const c = body[k];
        if (c === "'") {
            if (body[k + 1] !== "'") throw new Error('lone apostrophe in a string');
            out += "'";
            k += 2;
        } else if (c === '\\') {
            if (body[k + 1] === '\\') {
                out += '\\';
                k += 2;
                continue;
            }
            const m = /^\\X2\\((?:[0-9A-F]{4})+)\\X0\\/.exec(body.slice(k));
            if (!m) throw new Error('unknown escape ' + JSON.stringify(body.slice(k, k + 8)));
            const units = m[1].match(/.{4}/g).map((h) => parseInt(h, 16));
            for (let u = 0; u < units.length; ++u) {
                const hi = units[u], lo = units[u + 1];
                if (hi >= 0xd800 && hi <= 0xdbff && lo >= 0xdc00 && lo <= 0xdfff) ++u;
                else if (hi >= 0xd800 && hi <= 0xdfff) throw new Error('lone surrogate in \\X2\\');
            }
            out += String.fromCharCode(...units);
            k += m[0].length;
        } else {
            out += c;
            ++k;
        }
    }
    return out;
}

// One parameter list of an entity instance, recursively: "(...)" with values separated by ",".
function parseParams(text, pos) {
    const values = [];
    if (text[pos] !== '(') throw new Error(`"(" expected at ${pos}`);
    ++pos;
    if (text[pos] === ')') return {values, pos: pos + 1};
    for (;;) {
        const r = parseValue(text, pos);
        values.push(r.value);
        pos = r.pos;
        if (text[pos] === ',') ++pos;
        else if (text[pos] === ')') return {values, pos: pos + 1};
        else throw new Error(`"," or ")" expected at ${pos}: ${text.slice(pos, pos + 20)}`);
    }
}

function parseValue(text, pos) {
    const rest = text.slice(pos, pos + 64);
    let m;
    if (text[pos] === '$') return {value: {k: 'null'}, pos: pos + 1};
    if (text[pos] === '*') return {value: {k: 'derived'}, pos: pos + 1};
    if (text[pos] === '(') {
        const r = parseParams(text, pos);
        return {value: {k: 'list', v: r.values}, pos: r.pos};
    }
    if (text[pos] === "'") {
        let end = pos + 1;
        for (;;) {
            end = text.indexOf("'", end);
            if (end < 0) throw new Error('unterminated string');
            if (text[end + 1] === "'") end += 2;
            else break;
        }
        return {value: {k: 'str', v: decodeString(text.slice(pos + 1, end))}, pos: end + 1};
    }
    if ((m = /^#(\d+)/.exec(rest))) return {value: {k: 'ref', v: Number(m[1])}, pos: pos + m[0].length};
    if ((m = /^\.([A-Z_][A-Z0-9_]*)\./.exec(rest)))
        return {value: {k: 'enum', v: m[1]}, pos: pos + m[0].length};
    if ((m = /^[+-]?\d+(\.\d*)?([Ee][+-]?\d+)?/.exec(rest))) {
        if (m[1] === undefined && m[2] !== undefined) throw new Error('exponent without "."');
        return {value: {k: m[1] === undefined ? 'int' : 'real', v: Number(m[0])},
                pos: pos + m[0].length};
    }
    if ((m = /^"[0-9A-F]*"/.exec(rest))) return {value: {k: 'binary'}, pos: pos + m[0].length};
    if ((m = /^([A-Z][A-Z0-9_]*)\(/.exec(rest))) {
        const r = parseParams(text, pos + m[1].length);
        if (r.values.length !== 1) throw new Error(`typed value ${m[1]} needs one parameter`);
        return {value: {k: 'typed', type: m[1], v: r.values[0]}, pos: r.pos};
    }
    throw new Error(`no value at ${pos}: ${rest}`);
}

// The header entries and the entity instances of the DATA section, one instance a line.
function parseStep(bytes, report) {
    checkBytes(bytes, report);
    const lines = bytes.toString('latin1').split('\r\n');
    const instances = new Map();
    const header = [];
    let section = 'start';
    lines.forEach((line, k) => {
        const where = `line ${k + 1}`;
        if (line === '') return;
        if (line === 'HEADER;' || line === 'DATA;') section = line;
        else if (line === 'ENDSEC;') section = 'between';
        else if (section === 'HEADER;') header.push(line);
        else if (section === 'DATA;') {
            const m = /^#(\d+)=([A-Z][A-Z0-9_]*)(\(.*\));$/.exec(line);
            if (!m) return report(`${where}: not an entity instance: ${line.slice(0, 60)}`);
            const id = Number(m[1]);
            if (instances.has(id)) report(`${where}: #${id} is defined twice`);
            try {
                const r = parseParams(m[3], 0);
                if (r.pos !== m[3].length) throw new Error('text after the parameter list');
                instances.set(id, {id, type: m[2], args: r.values});
            } catch (e) {
                report(`${where}: ${e.message}`);
            }
        } else if (!['ISO-10303-21;', 'END-ISO-10303-21;'].includes(line)) {
            report(`${where}: unexpected line outside the sections: ${line.slice(0, 60)}`);
        }
    });
    if (lines[0] !== 'ISO-10303-21;') report('the file does not start with ISO-10303-21;');
    return {header, instances};
}

// ---------------------------------------------------------------------------------------------
// Values against types

// Why `value` does not fit `type`, or null when it does.
function mismatch(schema, instances, value, type) {
    if (type.named) type = resolveNamed(schema, type.named);
    if (type.list) {
        if (value.k !== 'list') return 'a list is required';
        if (value.v.length === 0) return 'an empty list';
        for (let k = 0; k < value.v.length; ++k) {
            const why = mismatch(schema, instances, value.v[k], type.list);
            if (why) return `element ${k + 1}: ${why}`;
        }
        return null;
    }
    if (type.entity) {
        if (value.k !== 'ref') return `a reference to ${type.entity} is required`;
        const target = instances.get(value.v);
        if (!target) return `#${value.v} does not exist`;
        if (!isSubtype(schema, target.type, type.entity))
            return `#${value.v} is ${target.type}, not a ${type.entity}`;
        return null;
    }
    if (type.enumeration) {
        if (value.k !== 'enum' || !type.values.includes(value.v))
            return `one of ${type.enumeration} is required`;
        return null;
    }
    if (type.select) {
        for (const member of type.members) {
            const resolved = member.named ? resolveNamed(schema, member.named) : member;
            if (resolved.defined) {
                if (value.k === 'typed' && value.type === resolved.defined.toUpperCase())
                    return mismatch(schema, instances, value.v, resolved);
            } else {
                const why = mismatch(schema, instances, value, resolved);
                if (!why) return null;
                // A typed value that a nested select knows by name gets that select's answer.
                if (value.k === 'typed' && resolved.select && !why.startsWith('no member of'))
                    return why;
            }
        }
        return `no member of ${type.select} fits`;
    }
    if (type.defined && type.underlying) return mismatch(schema, instances, value, type.underlying);
    const prim = type.prim;
    const ok = {
        string: value.k === 'str',
        real: value.k === 'real',
        integer: value.k === 'int',
        number: value.k === 'int' || value.k === 'real',
        boolean: value.k === 'enum' && ['T', 'F'].includes(value.v),
        logical: value.k === 'enum' && ['T', 'F', 'U'].includes(value.v),
    }[prim];
    if (ok === undefined) return `type ${type.defined || prim} is not supported by this check`;
    return ok ? null : `a ${prim} value${type.defined ? ' (' + type.defined + ')' : ''} is required`;
}

// ---------------------------------------------------------------------------------------------
// Global identifiers

// The 16 bytes of a 22-character IFC GlobalId, null when it is not one.
function guidBytes(text) {
    if (typeof text !== 'string' || text.length !== 22) return null;
    let value = 0n;
    for (const c of text) {
        const d = GUID_ALPHABET.indexOf(c);
        if (d < 0) return null;
        value = value * 64n + BigInt(d);
    }
    if (value >> 128n) return null;
    const bytes = [];
    for (let k = 15; k >= 0; --k) bytes.push(Number((value >> BigInt(8 * k)) & 255n));
    return bytes;
}

// ---------------------------------------------------------------------------------------------
// One file

// Checks one file; returns the errors and the GlobalIds with the entity that carries each.
function checkFile(schema, bytes) {
    const errors = [];
    const report = (e) => errors.push(e);
    const {header, instances} = parseStep(bytes, report);
    if (!header.includes(`FILE_SCHEMA(('${schema.name}'));`))
        report(`FILE_SCHEMA is not ('${schema.name}')`);
    const guids = new Map();
    for (const inst of instances.values()) {
        const where = `#${inst.id}=${inst.type}`;
        const entity = schema.entities.get(inst.type);
        if (!entity) {
            report(`${where}: not an entity of ${schema.name}`);
            continue;
        }
        if (inst.args.length !== entity.attrs.length) {
            report(`${where}: ${inst.args.length} attributes instead of ${entity.attrs.length}`);
            continue;
        }
        entity.attrs.forEach((attr, k) => {
            const value = inst.args[k];
            const at = `${where} attribute ${k + 1} ${attr.name}`;
            if (attr.derived) {
                if (value.k !== 'derived') report(`${at}: derived, must be written *`);
                return;
            }
            if (value.k === 'derived') return report(`${at}: not derived, * is not allowed`);
            if (value.k === 'null') {
                if (!attr.optional) report(`${at}: not optional, $ is not allowed`);
                return;
            }
            const why = mismatch(schema, instances, value, parseType(schema, attr.type));
            if (why) report(`${at}: ${why}`);
        });
        if (isSubtype(schema, inst.type, 'IfcRoot')) {
            const g = inst.args[0].v;
            const b = guidBytes(g);
            if (!b) report(`${where}: GlobalId ${g} is not a compressed GUID`);
            else if (b[6] >> 4 !== 5 || (b[8] & 0xc0) !== 0x80)
                report(`${where}: GlobalId ${g} is not a name-based (version 5) UUID`);
            if (guids.has(g)) report(`${where}: GlobalId ${g} is also the id of #${guids.get(g)}`);
            guids.set(g, inst.id);
        }
    }
    return {errors, guids, instances};
}

module.exports = {loadSchema, checkFile, decodeString, guidBytes};
