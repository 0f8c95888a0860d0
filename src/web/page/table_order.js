// The order of the results table's rows: by any column, up or down, or the catalogue's.

// A click on a heading: first up, then down, then the catalogue's order again.
export function nextSort(sort, column) {
  if (sort.column !== column) return { column, descending: false };
  if (!sort.descending) return { column, descending: true };
  return { column: -1, descending: false };
}

// The rows in the order of sort ({ column, descending }; column -1 is the catalogue's order,
// column 0 the names, the others the row's values, read by their leading number as "1.14:1" is).
// Rows without values, or without this one, stay last either way, and rows of equal keys keep the
// order of their cable numbers.
export function sortedRows(rows, sort) {
  const { column, descending } = sort;
  if (column < 0) return rows;
  const sign = descending ? -1 : 1;
  const number = (row) => {
    const value = row.status === 'ok' ? Number.parseFloat(row.values[column - 1]) : Number.NaN;
    return Number.isNaN(value) ? null : value;
  };
  const keyed = rows.map((row) => ({ row, value: column === 0 ? row.name : number(row) }));
  keyed.sort((a, b) => {
    if (a.value === null || b.value === null) {
      if (a.value === b.value) return a.row.cable - b.row.cable;
      return a.value === null ? 1 : -1;
    }
    const order = column === 0 ? (a.value < b.value ? -1 : a.value > b.value ? 1 : 0) : a.value - b.value;
    return order !== 0 ? sign * order : a.row.cable - b.row.cable;
  });
  return keyed.map((k) => k.row);
}
