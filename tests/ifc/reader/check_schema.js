// Checks the exported IFC files at the level of the schema (see step_schema.js): every entity
// instance has the attribute count and attribute types of IFC4, every GlobalId is a compressed
// version-5 UUID used once - in its file and across all the files, which hold walls of one
// project and walls of other projects - and no byte outside 0x20-0x7E is written except CR LF.
// Usage: node check_schema.js <cases.json written by marvok_ifc_reader_fixtures>
//        node check_schema.js --self-test   (the check must find the faults of broken files)
'use strict';

const fs = require('fs');
const path = require('path');
const {requireWebIfc, finish} = require('./reader_common');
const {loadSchema, checkFile} = require('./step_schema');

const WebIFC = requireWebIfc();
const schema = loadSchema(WebIFC, 'IFC4');

function checkCases(casesFile) {
    const cases = JSON.parse(fs.readFileSync(casesFile, 'utf8'));
    // The building's model beside them holds walls of its own project.
    const building = path.join(path.dirname(casesFile), 'building.json');
    if (fs.existsSync(building)) cases.push({file: JSON.parse(fs.readFileSync(building, 'utf8')).file});
    const failures = [];
    const owner = new Map(); // GlobalId -> file
    for (const c of cases) {
        const bytes = fs.readFileSync(path.join(path.dirname(casesFile), c.file));
        const {errors, guids, instances} = checkFile(schema, bytes);
        for (const e of errors) failures.push(`${c.file}: ${e}`);
        for (const g of guids.keys()) {
            if (owner.has(g)) failures.push(`${c.file}: GlobalId ${g} is also used in ${owner.get(g)}`);
            owner.set(g, c.file);
        }
        console.log(`${c.file}: ${instances.size} entity instances, ${guids.size} GlobalIds, ` +
                    `${errors.length} schema errors`);
    }
    finish(failures, `${schema.entities.size} entities of ${schema.name} in web-ifc's tables`);
}

// A small valid file and broken copies of it, each with the fault the check must report.
function selfTest() {
    const good = [
        'ISO-10303-21;', 'HEADER;', "FILE_SCHEMA(('IFC4'));", 'ENDSEC;', 'DATA;',
        '#1=IFCCARTESIANPOINT((0.,0.,0.));',
        '#2=IFCDIRECTION((0.,0.,1.));',
        '#3=IFCAXIS2PLACEMENT3D(#1,#2,$);',
        '#4=IFCGEOMETRICREPRESENTATIONCONTEXT($,\'Model\',3,1.E-05,#3,$);',
        "#5=IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*,#4,$,.MODEL_VIEW.,$);",
        "#6=IFCPROPERTYSINGLEVALUE('A\\X2\\00E9\\X0\\ ''b'' \\\\',$,IFCLABEL('x'),$);",
        "#7=IFCPROPERTYSET('G1',$,'Pset',$,(#6));",
        '#8=IFCSIUNIT(*,.MASSUNIT.,.KILO.,.GRAM.);',
        'ENDSEC;', 'END-ISO-10303-21;', ''];
    // A version-5 UUID (of "marvok self test" in the DNS namespace) and a version-4 one.
    const v5 = '3cfD5Ac9TOTR2QREX9Wf_0';
    const v4 = '0$VBpeUoDE2P2E7$dVj8kM';
    const base = good.join('\r\n').replace("'G1'", `'${v5}'`);
    const cases = [
        ['a valid file', base, null],
        ['one attribute less', base.replace('(#1,#2,$)', '(#1,#2)'), '2 attributes instead of 3'],
        ['unknown enumeration value', base.replace('.MODEL_VIEW.', '.MODELVIEW.'), 'one of IfcGeometricProjectionEnum'],
        ['reference of the wrong entity', base.replace('(#1,#2,$)', '(#2,#2,$)'), 'is IFCDIRECTION, not a IfcCartesianPoint'],
        ['missing reference', base.replace('(#1,#2,$)', '(#9,#2,$)'), '#9 does not exist'],
        ['$ for a mandatory attribute', base.replace("'Pset',$,(#6)", "'Pset',$,$"), 'not optional'],
        ['* for a stored attribute', base.replace("#3=IFCAXIS2PLACEMENT3D(#1", '#3=IFCAXIS2PLACEMENT3D(*'), 'not derived'],
        ['a value for a derived attribute', base.replace("'Model',*,*", "'Model',3,*"), 'derived, must be written *'],
        ['integer for a real', base.replace('((0.,0.,0.))', '((0,0.,0.))'), 'a real value'],
        ['typed value outside a select', base.replace("VALUE('A", "VALUE(IFCIDENTIFIER('A").replace("\\\\',$", "\\\\'),$"), 'a string value'],
        ['untyped value in a select', base.replace("IFCLABEL('x')", "'x'"), 'no member of IfcValue fits'],
        ['wrong member of a select', base.replace("IFCLABEL('x')", 'IFCLABEL(1.)'), 'a string value'],
        ['empty list', base.replace('(#6)', '()'), 'an empty list'],
        ['unknown entity', base.replace('IFCSIUNIT(', 'IFCSIUNITS('), 'not an entity of IFC4'],
        ['raw TAB in a string', base.replace("'x'", "'\tx'"), 'byte 0x09'],
        ['raw byte beyond ASCII', base.replace("'x'", "'\u00e9'"), 'byte 0xe9'],
        ['bare LF', base.replace('ENDSEC;\r\nDATA;', 'ENDSEC;\nDATA;'), 'byte 0x0a'],
        ['unknown escape', base.replace('\\X2\\00E9\\X0\\', '\\S\\i'), 'unknown escape'],
        ['not a version-5 identifier', base.replace(v5, v4), 'not a name-based (version 5) UUID'],
        ['not a compressed GUID', base.replace(v5, 'short'), 'not a compressed GUID'],
    ];
    const failures = [];
    for (const [what, text, expected] of cases) {
        const {errors} = checkFile(schema, Buffer.from(text, 'latin1'));
        if (expected === null && errors.length > 0) failures.push(`${what}: ${errors.join('; ')}`);
        if (expected !== null && !errors.some((e) => e.includes(expected)))
            failures.push(`${what}: "${expected}" not reported (${errors.join('; ') || 'no errors'})`);
    }
    // Two entities with one GlobalId.
    const twice = base.replace('#8=IFCSIUNIT', `#9=IFCPROPERTYSET('${v5}',$,'Q',$,(#6));\r\n#8=IFCSIUNIT`);
    if (!checkFile(schema, Buffer.from(twice, 'latin1')).errors.some((e) => e.includes('is also the id of')))
        failures.push('a GlobalId used twice is not reported');
    finish(failures, `${cases.length + 1} broken and valid files judged as expected`);
}

if (process.argv[2] === '--self-test') selfTest();
else if (process.argv.length === 3) checkCases(process.argv[2]);
else {
    console.error('usage: node check_schema.js <cases.json> | --self-test');
    process.exit(2);
}
