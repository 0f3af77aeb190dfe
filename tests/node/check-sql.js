#!/usr/bin/env node
// Parses statements with a SQL grammar of the server they are written for.
//
//   node check-sql.js transactsql|oracle FILE
//
// FILE holds blocks "-- statement: FLOW" followed by one statement. Prints a
// line for every statement the grammar refuses (with the parser's message)
// and a summary; exits 1 when any was refused.
//
// transactsql: node-sql-parser's Transact-SQL grammar, plus the rules
//   below that it does not check.
// oracle: no Oracle grammar is at hand; node-sql-parser's PostgreSQL grammar
//   (the same quoting of identifiers and strings) parses the statement, and
//   the Oracle rules below are checked on its text.
'use strict';
const fs = require('fs');
const { Parser } = require('node-sql-parser');

const [dialect, file] = process.argv.slice(2);
if (!['transactsql', 'oracle'].includes(dialect) || !file) {
  console.error('usage: check-sql.js transactsql|oracle FILE');
  process.exit(2);
}

const blocks = [];
for (const part of fs.readFileSync(file, 'utf8').split(/^-- statement: /m)) {
  if (!part.trim()) continue;
  const nl = part.indexOf('\n');
  blocks.push({ flow: part.slice(0, nl).trim(), sql: part.slice(nl + 1).trim() });
}

// String literals masked, so that rules on the text do not look into data.
function withoutLiterals(sql) {
  return sql.replace(/'(?:[^']|'')*'/g, "''");
}

// Clauses the grammars lack although the servers know them; removed before
// parsing (the rest of the statement is still checked).
function forGrammar(sql) {
  // LIKE ... ESCAPE '!' (SQL Server, Oracle and every other server of the
  // program know it; the grammars stop at ESCAPE).
  return sql.replace(/(LIKE\s*\(?\s*'(?:[^']|'')*'\s*\)?)\s*ESCAPE\s*'(?:[^']|'')*'/gi, '$1');
}

// Rules of the servers that the grammars do not judge: what older servers
// (SQL Server before 2012, Oracle before 12c) refuse, and Oracle's own.
function ruleViolations(sql) {
  const text = withoutLiterals(sql);
  const found = [];
  if (/\bOFFSET\b[\s\S]*\bFETCH\b/i.test(text) || /\bFETCH\s+(FIRST|NEXT)\b/i.test(text))
    found.push('OFFSET/FETCH (SQL Server before 2012, Oracle before 12c)');
  if (/\bLIMIT\s+\d/i.test(text)) found.push('LIMIT (neither server knows it)');
  if (/`/.test(text)) found.push('backquoted name');
  if (dialect === 'oracle') {
    if (/\bTOP\s+\d/i.test(text)) found.push('TOP (SQL Server only)');
    // A table alias with AS: FROM T AS X / JOIN T AS X.
    if (/\b(FROM|JOIN)\s+[\w.]+\s+AS\s+\w/i.test(text)) found.push('table alias with AS');
    for (const m of text.matchAll(/\b[A-Za-z_][\w$#]*\b/g))
      if (m[0].length > 30) { found.push(`name longer than 30 characters: ${m[0]}`); break; }
    if (/\bISNULL\s*\(|\bGETDATE\s*\(|\bLEN\s*\(/i.test(text)) found.push('SQL Server function');
  } else {
    if (/\bTO_DATE\s*\(|\bNVL\s*\(|\bSYSDATE\b/i.test(text)) found.push('Oracle function');
  }
  return found;
}

const parser = new Parser();
const database = dialect === 'oracle' ? 'postgresql' : 'transactsql';
let refused = 0;
for (const { flow, sql } of blocks) {
  const problems = ruleViolations(sql);
  try {
    parser.astify(forGrammar(sql), { database });
  } catch (e) {
    problems.push(String(e.message).split('\n')[0]);
  }
  if (problems.length) {
    refused++;
    console.log(`REFUSED (${flow}): ${problems.join('; ')}\n  ${sql.replace(/\n/g, '\n  ')}`);
  }
}
console.log(`${dialect}: ${blocks.length} statements, ${refused} refused`);
process.exit(refused ? 1 : 0);
