// Renders ZPL with an independent renderer (zpl-renderer-js), one PNG per
// label, for tests that compare what the program sends to a label printer
// with what it prints elsewhere.
//
//   node render-zpl.cjs IN.zpl OUT_PREFIX WIDTH_MM HEIGHT_MM DOTS_PER_MM
//
// Writes OUT_PREFIX-1.png, OUT_PREFIX-2.png, ... and prints their names.
"use strict";
const fs = require("node:fs");
const { ready } = require("zpl-renderer-js");

async function main() {
  const [input, prefix, width, height, dpmm] = process.argv.slice(2);
  if (!input || !prefix || !width || !height || !dpmm) {
    console.error("usage: render-zpl.cjs IN.zpl OUT_PREFIX WIDTH_MM HEIGHT_MM DOTS_PER_MM");
    return 2;
  }
  const zpl = fs.readFileSync(input, "utf8");
  const { api } = await ready;
  const labels = await api.zplToBase64MultipleAsync(zpl, Number(width), Number(height), Number(dpmm));
  labels.forEach((png, i) => {
    const name = `${prefix}-${i + 1}.png`;
    fs.writeFileSync(name, Buffer.from(png, "base64"));
    console.log(name);
  });
  return labels.length > 0 ? 0 : 1;
}

main().then(
  (code) => process.exit(code),
  (err) => {
    console.error(String(err && err.stack ? err.stack : err));
    process.exit(1);
  }
);
