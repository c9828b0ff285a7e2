# Plots the balance simulator's CSVs (tools/simulate): one PNG per figure, the strategies' runs
# overlaid, game time in hours along the bottom. Call with: gnuplot -e "dir='FOLDER'" tools/simulate-plots.gp
# FOLDER holds active.csv, casual.csv and idle.csv (any of them may be missing).
set datafile separator ","
set terminal pngcairo size 900,500 font "DejaVu Sans,11"
set key top left
set grid
set xlabel "game time (hours)"
strategies = "active casual idle"
csv(s) = sprintf("%s/%s.csv", dir, s)
present(s) = system(sprintf("test -s '%s' && echo 1 || echo 0", csv(s))) + 0
shown = ""
do for [s in strategies] { if (present(s)) { shown = shown . " " . s } }
# Column numbers of the CSV's header.
hours = 2; coins = 3; earn = 4; player = 5; plane = 6; wave = 7; diamonds = 9

do for [figure in "coins earn player plane wave diamonds"] {
  col = value(figure)
  set output sprintf("%s/%s.png", dir, figure)
  if (figure eq "coins" || figure eq "earn") { set logscale y } else { unset logscale y }
  if (figure eq "coins") { set title "Coins held"; set ylabel "coins" }
  if (figure eq "earn") { set title "Earnings per second"; set ylabel "coins / s" }
  if (figure eq "player") { set title "Player level"; set ylabel "level" }
  if (figure eq "plane") { set title "Highest plane level"; set ylabel "plane level" }
  if (figure eq "wave") { set title "Best wave"; set ylabel "wave" }
  if (figure eq "diamonds") { set title "Diamonds"; set ylabel "diamonds" }
  plot for [s in shown] csv(s) using hours:(column(col) > 0 ? column(col) : 1/0) \
       every ::1 with steps linewidth 2 title s
}
