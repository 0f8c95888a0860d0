#!/usr/bin/env bash
# The typical request as a user types it, from the menu key to the insertion-loss results, row by row.
source "$(dirname "$0")/lib.sh"

start_shell 80 25
type_line "'$BIN'; echo exit=\$?"
typical_request

expected=(
  "                               tm"
  "                Z A R I R U Z E     (Insertion Loss Calculator)"
  " ============================================================================="
  "              CONNECTOR #1: TYPE N          FREQUENCY:    2400 MHz"
  "              CONNECTOR #2: TYPE N          CABLE LENGTH: 50 Ft"
  " ============================================================================="
  "     OSTREL       ATTENUATION      ATTENUATION     INSERTION     EFFICIENCY"
  "   CABLE TYPE    dB PER 100 Ft      dB TOTAL     LOSS TOTAL dB   IN PERCENT"
  "   ----------    -------------     -----------   -------------   ----------"
  "   SQ10P-50          9.64              4.82           4.92          32.21"
  "   SQ15P-50          6.66              3.33           3.46          45.08"
  "   SQ20P-50          5.90              2.95           3.08          49.20"
  "   MV15P-50          5.69              2.84           3.01          50.00"
  "   MV20P-50          3.83              1.92           2.02          62.81"
  "   MV30P-50          2.20              1.10           1.23          75.34"
  "   MV35P-50          1.62              0.81           0.92          80.91"
  "   MV40P-50          1.40              0.70           0.81          82.99"
  "   RA20P-50          4.31              2.15           2.32          58.61"
  "   RA25P-50          2.65              1.33           1.46          71.45"
  "   RA30P-50          2.08              1.04           1.17          76.38"
  "   RA40P-50          1.18              0.59           0.70          85.11"
  "   RA45P-50             FREQUENCY TOO HIGH"
  " ============================================================================="
  "                        Do another (Y/N) - (P)rint table"
  ""
)
for i in "${!expected[@]}"; do expect_row $((i + 1)) "${expected[$i]}"; done

press n
wait_for 'Press Choice'
press q
wait_for '^exit=0$'
echo "results: ok"
