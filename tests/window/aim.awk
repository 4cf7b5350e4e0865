# Chooses a shot from what the screen shows, as a player who knows how balls bounce would.
#
# Reads lines "bar X Y" (the top left of an enemy's health bar) and "hero X" (the middle of the
# hero's own bar), in pixels of the game's 1080 x 1920 screen. Traces a ball along headings across
# the board, off the walls and off every enemy as if none died, and prints "X1 Y1 X2 Y2": where to
# press and where to drag to for the best of them. Prints nothing when no enemy is in sight.

BEGIN {
  # The board: six columns and eight rows of 150-pixel cells, walls on three sides.
  kLeft = 90; kRight = 990; kTop = 310; kCell = 150; kColumns = 6; kRows = 8
  # Balls leave from the hero's height and are home again at the collection line.
  kHeroY = 1660; kHomeY = 1670; kBallRadius = 7
  # A bar lies across the foot of its enemy's cell, a little short of either side. A number
  # splits it in two, and both parts are in that cell.
  kBarAboveFoot = 10
  # The headings tried, in degrees from straight up, counter-clockwise positive.
  kWidest = 78; kStep = 1.3; kMostBounces = 40
  # A nearer enemy matters more; each further hit on one adds less.
  kNearWorth = 5; kHitKeeps = 0.6; kHitWorth = 0.01
  # How far from the hero the finger goes, and the screen's edges that it must stay within.
  kReach = 400; kShortestReach = 90; kScreenLeft = 20; kScreenRight = 1060
  kPi = atan2(0, -1)
  heroX = 540
}

$1 == "bar" {
  column = int(($2 - kLeft) / kCell)
  row = int(($3 - kBarAboveFoot - kTop) / kCell)
  if (column >= 0 && column < kColumns && row >= 0 && row < kRows) {
    occupied[row, column] = 1
    enemies++
  }
}

$1 == "hero" { heroX = $2 }

# How far along `step` the line at `to` lies from `from`, or -1 if it lies behind.
function ahead(from, to, step,    t) {
  if (step == 0) return -1
  t = (to - from) / step
  return t > 1e-6 ? t : -1
}

# Follows one ball; leaves the enemies it meets in `met`, the count of them in `hitCount`.
function trace(heading,
               x, y, dx, dy, bounce, best, face, hitRow, hitColumn, t, r, c, x0, x1, y0, y1,
               tx, ty, txFar, tyFar, tEnter, enterFace, tExit, cell, key) {
  split("", met)
  hitCount = 0
  x = heroX; y = kHeroY
  dx = -sin(heading * kPi / 180); dy = -cos(heading * kPi / 180)
  for (bounce = 0; bounce < kMostBounces; bounce++) {
    best = 1e9; face = ""
    t = ahead(x, kLeft + kBallRadius, dx); if (t > 0 && t < best) { best = t; face = "x" }
    t = ahead(x, kRight - kBallRadius, dx); if (t > 0 && t < best) { best = t; face = "x" }
    t = ahead(y, kTop + kBallRadius, dy); if (t > 0 && t < best) { best = t; face = "y" }
    t = ahead(y, kHomeY, dy); if (t > 0 && t < best) { best = t; face = "home" }
    hitRow = -1
    for (key in occupied) {
      split(key, cell, SUBSEP); r = cell[1]; c = cell[2]
      x0 = kLeft + c * kCell - kBallRadius; x1 = x0 + kCell + 2 * kBallRadius
      y0 = kTop + r * kCell - kBallRadius; y1 = y0 + kCell + 2 * kBallRadius
      # The slab test: the ball enters the box where it has crossed both near faces.
      if (dx != 0) { tx = ((dx > 0 ? x0 : x1) - x) / dx; txFar = ((dx > 0 ? x1 : x0) - x) / dx }
      else if (x > x0 && x < x1) { tx = -1e9; txFar = 1e9 } else continue
      if (dy != 0) { ty = ((dy > 0 ? y0 : y1) - y) / dy; tyFar = ((dy > 0 ? y1 : y0) - y) / dy }
      else if (y > y0 && y < y1) { ty = -1e9; tyFar = 1e9 } else continue
      tEnter = tx > ty ? tx : ty; enterFace = tx > ty ? "x" : "y"
      tExit = txFar < tyFar ? txFar : tyFar
      if (tEnter > 1e-6 && tEnter < tExit && tEnter < best) {
        best = tEnter; face = enterFace; hitRow = r; hitColumn = c
      }
    }
    if (face == "" || face == "home") return
    x += dx * best; y += dy * best
    if (face == "x") dx = -dx; else dy = -dy
    if (hitRow >= 0) { met[hitRow, hitColumn]++; hitCount++ }
  }
}

function worth(    key, cell, nearness, total) {
  total = kHitWorth * hitCount
  for (key in met) {
    split(key, cell, SUBSEP)
    nearness = (cell[1] + 1) / kRows
    total += (1 + kNearWorth * nearness * nearness) * (1 - kHitKeeps ^ met[key])
  }
  return total
}

END {
  if (!enemies) exit
  trace(0); bestHeading = 0; bestWorth = worth()
  for (heading = -kWidest; heading <= kWidest; heading += kStep) {
    trace(heading)
    w = worth()
    if (w > bestWorth) { bestWorth = w; bestHeading = heading }
  }
  dx = -sin(bestHeading * kPi / 180); dy = -cos(bestHeading * kPi / 180)
  reach = kReach
  if (dx < 0 && (heroX - kScreenLeft) / -dx < reach) reach = (heroX - kScreenLeft) / -dx
  if (dx > 0 && (kScreenRight - heroX) / dx < reach) reach = (kScreenRight - heroX) / dx
  if (reach < kShortestReach) reach = kShortestReach
  printf "%d %d %d %d\n", heroX + 0.8 * reach * dx, kHeroY + 0.8 * reach * dy, \
    heroX + reach * dx, kHeroY + reach * dy
}
