"""What the families of pictures and sounds share.

pipeline       the kinds of product, and how they are found, made and shown on contact sheets
catalogue      the item catalogue's records, and free items with their icons
drawing        colours, shapes, paint, light and lettering: what every picture is made of
props          ready-made drawings: buttons, party things, flames and sprinkles
bakery         the cakes and their icings
confectionery  the glossy finish of fruit, sweets, flowers, candles and toppers, and piped cream
figurines      the soft finish and the faces of the marzipan animals and the toys
sound          synthesis, and written notes
"""
