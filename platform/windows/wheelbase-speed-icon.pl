#!/usr/bin/perl
# The program's icon, drawn here: a speedometer's dial, dark with a light rim that turns red at
# the top of its range, five ticks, an orange needle near the red and a hub; below the hub a
# wheelbase (two wheels and the frame between them). Written as a Windows icon of 16, 32 and
# 48 pixels, each drawn at its own size (sampled 8 x 8 times a pixel, so its edges are smooth),
# 32-bit with alpha. Only arithmetic: the same bytes on every machine.
#   perl wheelbase-speed-icon.pl OUTPUT.ico
use strict;
use warnings;

my @Sizes = (16, 32, 48);
my $Samples = 8;  # per pixel and axis

# Colours as red, green, blue, alpha.
my @Dial   = (0x1f, 0x2a, 0x36, 255);
my @Rim    = (0xd8, 0xdd, 0xe3, 255);
my @Red    = (0xd8, 0x3a, 0x2e, 255);
my @Tick   = (0xf2, 0xf4, 0xf6, 255);
my @Needle = (0xff, 0x7a, 0x1a, 255);
my @Hub    = (0xd8, 0xdd, 0xe3, 255);
my @Wheel  = (0x9f, 0xc7, 0xe8, 255);

sub distance2 { my ($x, $y, $cx, $cy) = @_; return ($x - $cx)**2 + ($y - $cy)**2; }

# Distance squared from (x, y) to the segment from (ax, ay) to (bx, by).
sub segment2 {
  my ($x, $y, $ax, $ay, $bx, $by) = @_;
  my ($dx, $dy) = ($bx - $ax, $by - $ay);
  my $t = (($x - $ax) * $dx + ($y - $ay) * $dy) / ($dx * $dx + $dy * $dy);
  $t = 0 if $t < 0;
  $t = 1 if $t > 1;
  return distance2($x, $y, $ax + $t * $dx, $ay + $t * $dy);
}

# The ticks point from the centre at these directions (upper half, 3-4-5 triangles).
my @Ticks = ([-1, 0], [-0.6, -0.8], [0, -1], [0.6, -0.8], [1, 0]);

# The colour at a point of the square from -1 to 1 (y downwards), as the shapes are painted
# one over the other; nothing (transparent) outside the dial.
sub colour {
  my ($x, $y) = @_;
  my $r2 = distance2($x, $y, 0, 0);
  return undef if $r2 > 0.97 * 0.97;
  my @c = @Dial;
  if ($r2 > 0.82 * 0.82) {
    # The rim, red from the last tick but one to the last (cosine above 0.6, upper half).
    my $r = sqrt($r2);
    @c = ($y < 0 && $x / $r > 0.6) ? @Red : @Rim;
  }
  for my $tick (@Ticks) {
    my ($dx, $dy) = @$tick;
    @c = @Tick if segment2($x, $y, 0.58 * $dx, 0.58 * $dy, 0.80 * $dx, 0.80 * $dy) < 0.065**2;
  }
  # The wheelbase: two wheels and the frame between them.
  for my $cx (-0.36, 0.36) {
    my $d2 = distance2($x, $y, $cx, 0.5);
    @c = @Wheel if $d2 < 0.17**2 && $d2 > 0.08**2;
  }
  @c = @Wheel if segment2($x, $y, -0.36, 0.5, 0.36, 0.5) < 0.045**2;
  # The needle, near the red, over everything but the hub.
  @c = @Needle if segment2($x, $y, 0, 0, 0.45, -0.6) < 0.07**2;
  @c = @Hub if $r2 < 0.13**2;
  return \@c;
}

# One image: rows from the bottom up, blue, green, red, alpha; the mask of a 32-bit icon is
# all 0 (its alpha says it all).
sub image {
  my ($size) = @_;
  my $pixels = '';
  for (my $row = $size - 1; $row >= 0; --$row) {
    for my $column (0 .. $size - 1) {
      my ($r, $g, $b, $a) = (0, 0, 0, 0);
      for my $sy (0 .. $Samples - 1) {
        for my $sx (0 .. $Samples - 1) {
          my $x = (($column + ($sx + 0.5) / $Samples) / $size) * 2 - 1;
          my $y = (($row + ($sy + 0.5) / $Samples) / $size) * 2 - 1;
          my $c = colour($x, $y) or next;
          $r += $c->[0] * $c->[3];
          $g += $c->[1] * $c->[3];
          $b += $c->[2] * $c->[3];
          $a += $c->[3];
        }
      }
      my $n = $Samples * $Samples;
      if ($a == 0) {
        $pixels .= pack('C4', 0, 0, 0, 0);
      } else {
        $pixels .= pack('C4', int($b / $a + 0.5), int($g / $a + 0.5), int($r / $a + 0.5),
                        int($a / $n + 0.5));
      }
    }
  }
  my $maskRow = int(($size + 31) / 32) * 4;
  my $mask = "\0" x ($maskRow * $size);
  my $header = pack('V l< l< v v V V l< l< V V', 40, $size, 2 * $size, 1, 32, 0,
                    length($pixels) + length($mask), 0, 0, 0, 0);
  return $header . $pixels . $mask;
}

my $output = shift @ARGV or die "usage: $0 OUTPUT.ico\n";
my @images = map { image($_) } @Sizes;
my $directory = pack('v v v', 0, 1, scalar @Sizes);
my $offset = 6 + 16 * @Sizes;
for my $index (0 .. $#Sizes) {
  my $size = $Sizes[$index];
  $directory .= pack('C C C C v v V V', $size, $size, 0, 0, 1, 32, length($images[$index]), $offset);
  $offset += length($images[$index]);
}
open(my $file, '>:raw', $output) or die "$output: $!\n";
print $file $directory, @images;
close($file) or die "$output: $!\n";
