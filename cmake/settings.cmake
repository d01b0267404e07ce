# What a publisher sets: cmake -B build -DBRINCO_STORE_PAGE=https://...

set(BRINCO_AD_UNIT "ad-unit-id-0000000000000000/0000000000" CACHE STRING "Ad unit identifier")

set(BRINCO_SOCIAL_PAGE "https://example.org/social" CACHE STRING "The maker's social page")
set(BRINCO_SECOND_SOCIAL_PAGE "https://example.org/news" CACHE STRING "The maker's second social page")
set(BRINCO_STORE_PAGE "https://example.org/store" CACHE STRING "The maker's store page")
set(BRINCO_VIDEO_CHANNEL "https://example.org/videos" CACHE STRING "The maker's video channel")
foreach(level RANGE 1 8)
  set(BRINCO_VIDEO_${level} "https://example.org/videos/level-${level}"
      CACHE STRING "Gameplay video of level ${level}")
endforeach()
