"""The invented names of the world: cities, restaurant name parts and themed upgrade titles."""

# City 0 and city 1 keep their names; the rest follow in this order.
CITIES = [
    "Kettle Bay", "Fernwick", "Marrowdale", "Tansy Cross", "Puddlestone", "Larkmoor", "Saltmere", "Copperhythe",
    "Wrenfold", "Gorsebury", "Quillhaven", "Mistlecombe", "Thimble Reach", "Amberwick", "Cobble Sands",
    "Oatvale", "Brindlemouth", "Pennyfeather", "Honeycliff", "Lanternby", "Drizzlecombe", "Sorrel Hythe",
    "Muddlewick", "Crumblecote", "Juniper Quay", "Ravelsby", "Tumbleford", "Snugbury", "Frostmere",
    "Peppercombe", "Dunnock Hill", "Wafflestead", "Gildenmoor", "Sprocket Bay", "Fiddler's Reach", "Nettlecombe",
    "Buttercross", "Wispwater", "Cindervale", "Pottlebury", "Rookhaven", "Mizzle End", "Bramblecote",
    "Tidewhistle", "Saffron Ley", "Quarrelby", "Hobnail Heath", "Glimmerford", "Puffin Sands", "Ovenstone",
    "Marigold Rise", "Tinkerby", "Harrowmere", "Spindlewick", "Caraway Cove", "Lullingford", "Bobbin Hythe",
    "Starling Vale", "Crumpet Quay", "Wanderlight",
]

FIRST = [
    "Copper", "Mossy", "Amber", "Saffron", "Juniper", "Velvet", "Maple", "Cinder", "Willow", "Bramble", "Lantern",
    "Pebble", "Clover", "Thistle", "Honey", "Marigold", "Rusty", "Golden", "Silver", "Nutmeg", "Plum", "Fennel",
    "Poppy", "Birch", "Sorrel", "Hazel", "Crimson", "Sunny", "Misty", "Tin", "Acorn", "Cobalt", "Pepper", "Ginger",
    "Quince", "Rowan", "Olive", "Cherry", "Tangle", "Puffin", "Otter", "Wren", "Badger", "Heron", "Minnow",
]

SECOND = [
    "Kettle", "Ladle", "Spoon", "Skillet", "Pantry", "Larder", "Table", "Hearth", "Oven", "Bistro", "Canteen",
    "Kitchen", "Diner", "Grill", "Tavern", "Galley", "Nook", "Parlour", "Cafe", "Hall", "Counter", "Platter",
    "Teapot", "Fork", "Bakehouse", "Eatery", "Terrace", "Cookhouse", "Lunchroom", "Chophouse", "Buttery",
]

# Titles of the rows that no dish names: all-dish bonuses, hands, guests, cars, tables and rooms.
THEMES = {
    "Seaside": [
        "Striped Deckchairs", "Shell Garland", "Lighthouse Poster", "Sea Breeze Fans", "Rope Railings",
        "Driftwood Sign", "Tide Clock", "Sandy Doormat", "Harbour Flags", "Gull-proof Awning", "Anchor Mural",
        "Bucket and Spade Window", "Pier Lamps", "Foghorn Bell", "Boat Trip Flyers", "Coral Tiles",
        "Lifebuoy Menus", "Wave Bunting", "Starfish Coasters", "Beach Hut Booth",
    ],
    "Orchard": [
        "Apple Crates", "Blossom Wreath", "Cider Press Sign", "Hayloft Seats", "Wicker Baskets", "Bee Garden",
        "Scarecrow Greeter", "Harvest Lanterns", "Orchard Map", "Gingham Cloths", "Picket Fence", "Weathercock",
        "Barn Door Paint", "Jam Jar Lights", "Fruit Stall", "Pressed Flowers", "Bird Boxes", "Straw Bales",
        "Country Radio", "Muddy Boot Rack",
    ],
    "Market": [
        "Chalk Price Boards", "Canvas Canopy", "Brass Scales", "Hand Bell", "Crate Shelving", "Market Bunting",
        "Stall Lanterns", "Sample Tray", "Barrow Display", "Painted Awning", "Loyalty Stamps", "Paper Bags",
        "Street Organ", "Flower Bucket", "Lucky Cat", "Bargain Board", "Morning Bell", "Rolling Carts",
        "Coin Jar", "Town Crier",
    ],
    "Mountain": [
        "Pine Wreath", "Log Burner", "Sheepskin Seats", "Hiking Map", "Cowbell Door", "Antler Lamp",
        "Wool Blankets", "Snowshoe Rack", "Summit Photo", "Alpine Horn", "Quilted Cushions", "Lodge Sign",
        "Stone Chimney", "Ski Poster", "Mountain Spring", "Cosy Corner", "Pinecone Garland", "Trail Flyers",
        "Cable Car Advert", "Hot Water Bottles",
    ],
    "Garden": [
        "Climbing Roses", "Terracotta Pots", "Trellis Walls", "Fairy Lights", "Herb Window", "Bird Bath",
        "Garden Gnome", "Wind Chimes", "Hanging Baskets", "Sunflower Row", "Pergola", "Lavender Hedge",
        "Stepping Stones", "Fountain", "Butterfly Bush", "Glasshouse Seats", "Ivy Arch", "Seed Packet Menus",
        "Lily Pond", "Watering Can Vases",
    ],
    "Festival": [
        "Paper Lanterns", "Confetti Cannon", "Brass Band", "Ribbon Pole", "Fireworks Poster", "Carousel Horse",
        "Juggler", "Balloon Arch", "Bunting Galore", "Stilt Walker", "Drum Parade", "Face Painting",
        "Glitter Sign", "Flag Garland", "Ticket Booth", "Fortune Teller", "Music Box", "Streamers",
        "Lantern Walk", "Grand Marquee",
    ],
    "Workshop": [
        "Gear Clock", "Copper Pipes", "Tool Wall", "Steam Whistle", "Brass Gauges", "Workbench Seats",
        "Cog Mural", "Oil Lamps", "Rivet Sign", "Pulley Lights", "Blueprint Menus", "Spanner Hooks",
        "Sawdust Floor", "Tinker Bell", "Boiler Stove", "Gadget Shelf", "Crank Door", "Rail Map",
        "Spring Loaded Till", "Foundry Poster",
    ],
    "Riverside": [
        "Rowing Oars", "Willow Bench", "Bridge Painting", "Duck Pond View", "Lily Pad Mats", "Ferry Bell",
        "Lock Gate Sign", "Fishing Nets", "Towpath Flyers", "Heron Statue", "Reed Baskets", "Punt Hire",
        "Water Mill Model", "Kingfisher Mural", "Mooring Rings", "River Map", "Canal Lamps", "Barge Paint",
        "Otter Carving", "Misty Morning Lights",
    ],
    "Winter": [
        "Snowflake Stencils", "Warm Mittens", "Frost Lanterns", "Sleigh Bells", "Hot Stone Hearth", "Pine Cones",
        "Knitted Bunting", "Ice Rink Poster", "Snow Globe", "Candle Windows", "Fur Rugs", "Holly Wreath",
        "Toboggan Rack", "Star Garland", "Woolly Hats", "Chestnut Brazier", "Icicle Lights", "Snowman Greeter",
        "Aurora Mural", "Fireside Chairs",
    ],
    "Sunshine": [
        "Parasols", "Citrus Bowls", "Tiled Fountain", "Palm Fronds", "Sun Hats", "Mosaic Floor", "Hammock Corner",
        "Cactus Pots", "Shade Sails", "Lemon Trees", "Painted Tiles", "Siesta Chairs", "Terrace Fans",
        "Bright Shutters", "Sunset Poster", "Olive Oil Jars", "Woven Rugs", "Courtyard Lamps", "Lizard Sign",
        "Sundial",
    ],
    "Village": [
        "Village Green Sign", "Maypole Ribbons", "Thatched Porch", "Duck Crossing", "Church Bell Clock",
        "Cricket Bat Wall", "Postbox Red", "Bakery Bell", "Parish Notice", "Hedgerow Flowers", "Well Bucket",
        "Stone Bridge Print", "Cobbled Path", "Tea Towel Bunting", "Village Choir", "Jam Contest Rosette",
        "Farmers' Gossip", "Tractor Parking", "Bicycle Rack", "Lamplighter",
    ],
    "Starlight": [
        "Telescope", "Star Charts", "Moon Lamps", "Comet Poster", "Night Market Sign", "Glow Jars",
        "Planetarium Dome", "Owl Perch", "Velvet Curtains", "Midnight Chimes", "Constellation Ceiling",
        "Lantern Bridge", "Shooting Star Bell", "Silver Spoons", "Dusk Menu", "Firefly Garden", "Crescent Sign",
        "Stargazer Seats", "Twilight Radio", "Nightingale",
    ],
}
