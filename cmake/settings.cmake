# What a publisher sets: cmake -B build -DBRINCO_STORE_PAGE=https://...

set(BRINCO_AD_UNIT "ad-unit-id-0000000000000000/0000000000" CACHE STRING "Ad unit identifier")

set(BRINCO_APP_ID "org.example.brinco" CACHE STRING "The AppStream id: the publisher's domain, reversed")
set(BRINCO_HOME_PAGE "https://example.org/brinco" CACHE STRING "The game's home page")
set(BRINCO_SCREENSHOTS "https://example.org/brinco/screenshots"
    CACHE STRING "Where the screenshot-*.png of docs/ are published, for software centres")

set(BRINCO_SOCIAL_PAGE "https://example.org/social" CACHE STRING "The maker's social page")
set(BRINCO_SECOND_SOCIAL_PAGE "https://example.org/news" CACHE STRING "The maker's second social page")
set(BRINCO_STORE_PAGE "https://example.org/store" CACHE STRING "The maker's store page")
set(BRINCO_VIDEO_CHANNEL "https://example.org/videos" CACHE STRING "The maker's video channel")
foreach(level RANGE 1 8)
  set(BRINCO_VIDEO_${level} "https://example.org/videos/level-${level}"
      CACHE STRING "Gameplay video of level ${level}")
endforeach()
