#!/usr/bin/env python3
"""Dessins du Yi King : les 64 hexagrammes (H1 à H64), les onze images d'une pièce qui tourne
(piece0 à piece10) et les quatre traits (trait6 à trait9). Relancer après un changement de dessin :
    python3 data/images/genere_yiking.py
"""
import math
import os

ICI = os.path.dirname(os.path.abspath(__file__))

# Traits des trigrammes par code (ciel, tonnerre, eau, montagne, terre, vent, feu, lac), du bas vers
# le haut : True trait plein.
TRIGRAMMES = [
    (True, True, True), (True, False, False), (False, True, False), (False, False, True),
    (False, False, False), (False, True, True), (True, False, True), (True, True, False),
]

# Numéro de l'hexagramme par trigramme inférieur (ligne) et supérieur (colonne).
TABLE = [
    [1, 34, 5, 26, 11, 9, 14, 43],
    [25, 51, 3, 27, 24, 42, 21, 17],
    [6, 40, 29, 4, 7, 59, 64, 47],
    [33, 62, 39, 52, 15, 53, 56, 31],
    [12, 16, 8, 23, 2, 20, 35, 45],
    [44, 32, 48, 18, 46, 57, 50, 28],
    [13, 55, 63, 22, 36, 37, 30, 49],
    [10, 54, 60, 41, 19, 61, 38, 58],
]

ENCRE = "#1f1a17"


def ecris(nom, contenu):
    with open(os.path.join(ICI, nom), "w", encoding="utf-8") as f:
        f.write(contenu)


def hexagramme(traits):
    """traits : six booléens du bas vers le haut ; image carrée de 56 pixels."""
    formes = []
    for i, plein in enumerate(traits):
        y = 3 + (5 - i) * 9
        if plein:
            formes.append(f'<rect x="6" y="{y}" width="44" height="5" fill="{ENCRE}"/>')
        else:
            formes.append(f'<rect x="6" y="{y}" width="19" height="5" fill="{ENCRE}"/>')
            formes.append(f'<rect x="31" y="{y}" width="19" height="5" fill="{ENCRE}"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="56" height="56" viewBox="0 0 56 56">\n'
            + "".join(formes) + "\n</svg>\n")


def trait(valeur):
    """Trait de 64 × 14 pixels ; 6 et 9 (traits en évolution) portent leur marque en rouge."""
    y = 4
    if valeur in (7, 9):
        formes = [f'<rect x="2" y="{y}" width="60" height="6" fill="{ENCRE}"/>']
    else:
        formes = [f'<rect x="2" y="{y}" width="26" height="6" fill="{ENCRE}"/>',
                  f'<rect x="36" y="{y}" width="26" height="6" fill="{ENCRE}"/>']
    if valeur == 9:
        formes.append('<circle cx="32" cy="7" r="5" fill="#ffffff" stroke="#c0392b" stroke-width="2"/>')
    if valeur == 6:
        formes.append('<path d="M28 2 L36 12 M36 2 L28 12" stroke="#c0392b" stroke-width="2"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="14" viewBox="0 0 64 14">\n'
            + "".join(formes) + "\n</svg>\n")


def face(marquee):
    """Une face de la pièce (trou carré au centre) ; la face qui compte 3 porte quatre signes."""
    dessin = ('<path fill-rule="evenodd" fill="#d8a93c" stroke="#7a5510" stroke-width="1.5" '
              'd="M20 2 A18 18 0 1 0 20 38 A18 18 0 1 0 20 2 Z M16 16 L16 24 L24 24 L24 16 Z"/>'
              '<circle cx="20" cy="20" r="14" fill="none" stroke="#9c7420" stroke-width="1"/>')
    if marquee:
        dessin += ('<g fill="#6b4a0c"><rect x="18" y="7" width="4" height="6"/>'
                   '<rect x="18" y="27" width="4" height="6"/><rect x="7" y="18" width="6" height="4"/>'
                   '<rect x="27" y="18" width="6" height="4"/></g>')
    else:
        dessin += '<circle cx="20" cy="20" r="9" fill="none" stroke="#9c7420" stroke-width="1"/>'
    return dessin


def piece(k):
    """Image k (0 à 10) de la pièce qui tourne : 0 la face qui compte 2, 6 celle qui compte 3."""
    angle = k * 30 if k <= 6 else 180 + (k - 6) * 36
    echelle = math.cos(math.radians(angle))
    if abs(echelle) < 0.05:
        corps = '<rect x="18.5" y="2" width="3" height="36" rx="1.5" fill="#b8892a" stroke="#7a5510"/>'
    else:
        corps = (f'<g transform="translate(20 0) scale({abs(echelle):.3f} 1) translate(-20 0)">'
                 + face(echelle < 0) + "</g>")
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">\n'
            + corps + "\n</svg>\n")


def main():
    for bas in range(8):
        for haut in range(8):
            ecris(f"H{TABLE[bas][haut]}.svg", hexagramme(TRIGRAMMES[bas] + TRIGRAMMES[haut]))
    for v in (6, 7, 8, 9):
        ecris(f"trait{v}.svg", trait(v))
    for k in range(11):
        ecris(f"piece{k}.svg", piece(k))


if __name__ == "__main__":
    main()
