#!/usr/bin/env python3
"""Images des sections de l'analyse Flash (S1 à S16), à part des signes qui portent les mêmes clés.
Chacune est une pastille ronde de 56 pixels avec un dessin simple au trait. Relancer après un
changement de dessin :
    python3 data/images/flash/genere_flash.py
"""
import math
import os

ICI = os.path.dirname(os.path.abspath(__file__))
ENCRE = "#24304a"
FOND = "#eef3fa"
ROUGE = "#c0392b"
OR = "#c99a2e"
BLEU = "#3a6ea5"


def pastille(corps):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="56" height="56" viewBox="0 0 56 56">\n'
            f'<circle cx="28" cy="28" r="26" fill="{FOND}" stroke="{ENCRE}" stroke-width="2"/>\n'
            + corps + '\n</svg>\n')


def point(r, angle, cx=28, cy=28):
    """Point à la distance r du centre, angle en degrés compté depuis le haut, sens horaire."""
    a = math.radians(angle)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def anneau(n, r, rayon_point, plein, couleur_plein=ROUGE):
    out = []
    for k in range(n):
        x, y = point(r, k * 360 / n)
        remplissage = couleur_plein if k in plein else "none"
        out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{rayon_point}" fill="{remplissage}" '
                   f'stroke="{ENCRE}" stroke-width="1.2"/>')
    return "".join(out)


def secteur(r, debut, fin, couleur):
    x1, y1 = point(r, debut)
    x2, y2 = point(r, fin)
    return (f'<path d="M28 28 L{x1:.2f} {y1:.2f} A{r} {r} 0 0 1 {x2:.2f} {y2:.2f} Z" fill="{couleur}" '
            f'stroke="{ENCRE}" stroke-width="1"/>')


def roue_douze(plein):
    rayons = "".join(
        f'<line x1="28" y1="28" x2="{point(18, k * 30)[0]:.2f}" y2="{point(18, k * 30)[1]:.2f}" '
        f'stroke="{ENCRE}" stroke-width="0.8"/>' for k in range(12))
    return (f'<circle cx="28" cy="28" r="18" fill="white" stroke="{ENCRE}" stroke-width="1.2"/>'
            + secteur(18, plein * 30, plein * 30 + 30, OR) + rayons)


def nuage(dy=0):
    return (f'<path d="M15 {33 + dy} a7 7 0 0 1 3-13 a9 9 0 0 1 17-2 a7 7 0 0 1 6 15 Z" fill="#b8c2d0" '
            f'stroke="{ENCRE}" stroke-width="1.5"/>')


IMAGES = {
    # Profil dominant et destin : le natif, tête et épaules.
    "S1": (f'<circle cx="28" cy="21" r="8" fill="{BLEU}"/>'
           f'<path d="M12 44 a16 13 0 0 1 32 0 Z" fill="{BLEU}"/>'),
    # Décennie : dix années sur un anneau, la décennie en cours marquée.
    "S2": anneau(10, 17, 3.2, {0, 1, 2}, OR) + f'<circle cx="28" cy="28" r="4" fill="{ENCRE}"/>',
    # Trigone : trois palais à 120 degrés l'un de l'autre.
    "S3": (f'<circle cx="28" cy="28" r="19" fill="none" stroke="{ENCRE}" stroke-width="1" '
           'stroke-dasharray="2 2"/>'
           + '<polygon points="{}" fill="#f6e7c1" stroke="{}" stroke-width="2"/>'.format(
               " ".join(f"{x:.2f},{y:.2f}" for x, y in (point(19, 0), point(19, 120), point(19, 240))), ENCRE)
           + "".join(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="3.5" fill="{ROUGE}"/>'
                     for x, y in (point(19, 0), point(19, 120), point(19, 240)))),
    # Année : les douze branches, l'année d'étude en rouge.
    "S4": anneau(12, 18, 3, {0}) + f'<circle cx="28" cy="28" r="6" fill="{OR}" stroke="{ENCRE}"/>',
    # Secteur de l'année : la roue des douze palais, un secteur mis en relief.
    "S5": roue_douze(0),
    # Vigilance : un œil ouvert.
    "S6": (f'<path d="M9 28 Q28 11 47 28 Q28 45 9 28 Z" fill="white" stroke="{ENCRE}" stroke-width="2"/>'
           f'<circle cx="28" cy="28" r="6.5" fill="{BLEU}"/><circle cx="28" cy="28" r="2.8" fill="{ENCRE}"/>'),
    # Finances : une pièce ronde à trou carré sur une pile.
    "S7": (f'<ellipse cx="28" cy="40" rx="14" ry="4" fill="{OR}" stroke="{ENCRE}"/>'
           f'<ellipse cx="28" cy="36" rx="14" ry="4" fill="{OR}" stroke="{ENCRE}"/>'
           f'<circle cx="28" cy="22" r="11" fill="{OR}" stroke="{ENCRE}" stroke-width="1.5"/>'
           f'<rect x="24.5" y="18.5" width="7" height="7" fill="{FOND}" stroke="{ENCRE}"/>'),
    # Déplacements : une flèche qui part vers l'horizon.
    "S8": (f'<line x1="9" y1="40" x2="47" y2="40" stroke="{ENCRE}" stroke-width="1.5"/>'
           f'<path d="M12 36 Q24 16 42 20" fill="none" stroke="{BLEU}" stroke-width="3"/>'
           f'<polygon points="44,20 36,15 37,25" fill="{BLEU}"/>'),
    # Obstacles : un mur de briques.
    "S9": "".join(f'<rect x="{x}" y="{y}" width="10" height="6" fill="#c8704a" stroke="{ENCRE}"/>'
                  for y, xs in ((16, (13, 23, 33)), (22, (8, 18, 28, 38)), (28, (13, 23, 33)),
                                (34, (8, 18, 28, 38)))
                  for x in xs),
    # Violences : l'éclair.
    "S10": f'<polygon points="31,9 16,31 26,31 22,47 40,22 29,22" fill="{OR}" stroke="{ENCRE}" stroke-width="1.5"/>',
    # Chagrins, maladies : une larme.
    "S11": (f'<path d="M28 11 C37 25 40 30 40 35 a12 12 0 0 1 -24 0 C16 30 19 25 28 11 Z" fill="{BLEU}" '
            f'stroke="{ENCRE}" stroke-width="1.5"/><ellipse cx="23" cy="35" rx="2" ry="4" fill="white"/>'),
    # Soucis : un nuage.
    "S12": nuage(4),
    # Soucis, tristesse : le nuage et sa pluie.
    "S13": nuage(-2) + "".join(
        f'<line x1="{x}" y1="36" x2="{x - 3}" y2="44" stroke="{BLEU}" stroke-width="2"/>' for x in (20, 28, 36)),
    # Mois : le croissant de lune.
    "S14": (f'<path d="M33 12 A16 16 0 1 0 33 44 A12 16 0 1 1 33 12 Z" fill="#f4d35e" stroke="{ENCRE}" '
            'stroke-width="1.5"/>'),
    # Jour : le soleil.
    "S15": (f'<circle cx="28" cy="28" r="9" fill="#f4b942" stroke="{ENCRE}" stroke-width="1.5"/>'
            + "".join(f'<line x1="{point(13, a)[0]:.2f}" y1="{point(13, a)[1]:.2f}" '
                      f'x2="{point(19, a)[0]:.2f}" y2="{point(19, a)[1]:.2f}" stroke="#e08a1e" stroke-width="2.5" '
                      'stroke-linecap="round"/>' for a in range(0, 360, 45))),
    # Heure : le cadran, une heure double marquée.
    "S16": (f'<circle cx="28" cy="28" r="18" fill="white" stroke="{ENCRE}" stroke-width="1.5"/>'
            + secteur(18, 60, 120, "#f6e7c1")
            + "".join(f'<line x1="{point(15, a)[0]:.2f}" y1="{point(15, a)[1]:.2f}" x2="{point(18, a)[0]:.2f}" '
                      f'y2="{point(18, a)[1]:.2f}" stroke="{ENCRE}" stroke-width="1.5"/>' for a in range(0, 360, 30))
            + f'<line x1="28" y1="28" x2="28" y2="16" stroke="{ENCRE}" stroke-width="2.5" stroke-linecap="round"/>'
            + f'<line x1="28" y1="28" x2="{point(11, 90)[0]:.2f}" y2="{point(11, 90)[1]:.2f}" stroke="{ROUGE}" '
              'stroke-width="2" stroke-linecap="round"/>'),
}

for cle, corps in IMAGES.items():
    with open(os.path.join(ICI, f"{cle}.svg"), "w", encoding="utf-8") as f:
        f.write(pastille(corps))
