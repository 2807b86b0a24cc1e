// Reads paths of models, one a line, and answers each with a line of JSON: what the Khronos validator found.

import validator from 'gltf-validator';
import { readFileSync } from 'node:fs';
import { createInterface } from 'node:readline';

for await (const file of createInterface({ input: process.stdin })) {
    const { issues, info } = await validator.validateBytes(new Uint8Array(readFileSync(file)));
    console.log(JSON.stringify({
        errors: issues.messages.filter(({ severity }) => severity === 0).map(({ pointer, message }) => `${pointer}: ${message}`),
        extensions: info.extensionsRequired ?? [],
        triangles: info.totalTriangleCount,
        mapSides: info.resources.flatMap(({ image }) => image ? [Math.max(image.width, image.height)] : []),
    }));
}
