#!/usr/bin/env python3
"""Écrit les sources SQL des fichiers de pays (data/pays/<Pays>.sql).

Les faits (dates des changements d'heure, décalages) viennent de la base des fuseaux horaires
installée sur la machine (module zoneinfo) ; les zones de la France en guerre, que cette base ne
distingue pas, sont données ici. Le codage des périodes est celui de la table DECALAGE :
  - une période sans zones est une ligne ; une période où les zones diffèrent a une ligne par zone ;
  - -100 : heure locale du lieu (avant l'heure légale), sans décalage de lieu ;
  - -200 : règle d'heure d'été (standard, été, jour, mois début, mois fin, heure début, heure fin),
    début et fin le dernier jour donné du mois ;
  - -275 : la même, début le n-ième jour donné du mois (position 7), fin le dernier (« d ») ou le
    premier (« p ») ;
  - sinon le décalage légal en h.mn (heures, puis minutes en centièmes), positif à l'est.
Les paramètres d'une règle sont dans comment, ou dans correction pour une période à zones (dont
comment tient les légendes).
Les bornes sont des heures légales du lieu « aaaa-mm-jj hh:mm » : début inclus, fin exclue.
Les fichiers couvrent toutes les dates que le programme accepte : la dernière période de chaque
fuseau continue la règle qu'il suit sans fin (la règle POSIX qui clôt son fichier TZif).

Usage : python3 GenerePays.py  (réécrit les fichiers .sql à côté de ce script)
"""
import datetime
import os
import re
import zoneinfo

UTC = datetime.timezone.utc
ORIGINE = datetime.datetime(300, 1, 1)
# Fin de toute date que le programme accepte (années jusqu'à 9998, calendriers de l'année suivante).
FIN = datetime.datetime(9999, 12, 31, 23, 59)
# Les changements sont relevés un à un jusque-là ; au-delà, seule vaut la règle sans fin.
FIN_RELEVE = 2100
AUCUN = None  # code -100
PAS = datetime.timedelta(hours=6)


def changements(nom, depuis=1850, jusqua=FIN_RELEVE):
    """Instants (TU) des changements de décalage d'un fuseau, avec l'ancien et le nouveau décalage."""
    z = zoneinfo.ZoneInfo(nom)
    t = datetime.datetime(depuis, 1, 1, tzinfo=UTC)
    fin = datetime.datetime(jusqua, 1, 1, tzinfo=UTC)
    avant = t.astimezone(z).utcoffset()
    sortie = []
    while t < fin:
        n = t + PAS
        o = n.astimezone(z).utcoffset()
        if o != avant:
            bas, haut = t, n
            while haut - bas > datetime.timedelta(seconds=1):
                milieu = bas + (haut - bas) / 2
                if milieu.astimezone(z).utcoffset() == avant:
                    bas = milieu
                else:
                    haut = milieu
            sortie.append((haut.replace(microsecond=0), avant, o))
            avant = o
        t = n
    return avant_initial(z, depuis), sortie


def avant_initial(z, annee):
    return datetime.datetime(annee, 1, 1, tzinfo=UTC).astimezone(z).utcoffset()


def a_la_minute(d):
    d = d.replace(microsecond=0)
    if d.second >= 30:
        d += datetime.timedelta(minutes=1)
    return d.replace(second=0)


def intervalles_fuseau(nom, debut_legal=None):
    """[(début en heure légale, décalage en secondes ou AUCUN)] d'un fuseau, de ORIGINE à FIN.

    Avant debut_legal (ou avant le premier changement), l'heure est celle du lieu : AUCUN."""
    initial, liste = changements(nom)
    sortie = [(ORIGINE, initial.total_seconds())]
    for instant, ancien, nouveau in liste:
        # La borne est l'heure que montraient les horloges au moment du changement.
        local = a_la_minute((instant + ancien).replace(tzinfo=None))
        sortie.append((local, nouveau.total_seconds()))
    coupure = debut_legal or sortie[1][0]
    return surcharge(sortie, ORIGINE, coupure, AUCUN)


def pied_tzif(nom):
    """La règle POSIX qui clôt le fichier TZif du fuseau : ce qu'il suit après sa dernière transition."""
    for dossier in zoneinfo.TZPATH:
        chemin = os.path.join(dossier, nom)
        if os.path.isfile(chemin):
            with open(chemin, "rb") as f:
                return f.read().rstrip(b"\n").rsplit(b"\n", 1)[-1].decode("ascii")
    raise FileNotFoundError(nom)


def secondes_posix(t):
    signe = -1 if t.startswith("-") else 1
    parties = [int(x) for x in t.lstrip("+-").split(":")] + [0, 0]
    return signe * (parties[0] * 3600 + parties[1] * 60 + parties[2])


_NOM = r"(?:<[^>]*>|[A-Za-z]+)"
_HEURE = r"([+-]?\d+(?::\d+){0,2})"
_JOUR = r",M(\d+)\.(\d)\.(\d)(?:/(\d+))?"


def regle_sans_fin(nom):
    """(standard, été, début, fin) du fuseau, décalages en secondes à l'est ; début et fin
    (mois, semaine 1-5 dont 5 la dernière, jour 0-6 depuis dimanche, heure légale) ; été None
    pour un décalage fixe."""
    pied = pied_tzif(nom)
    m = re.fullmatch(_NOM + _HEURE + "(?:" + _NOM + "(" + _HEURE[1:-1] + ")?" + _JOUR + _JOUR + ")?", pied)
    if not m:
        raise ValueError("règle POSIX illisible pour %s : %s" % (nom, pied))
    g = m.groups()
    standard = -secondes_posix(g[0])
    if g[2] is None:
        return standard, None, None, None
    ete = -secondes_posix(g[1]) if g[1] else standard + 3600
    debut = (int(g[2]), int(g[3]), int(g[4]), int(g[5] or 2))
    fin = (int(g[6]), int(g[7]), int(g[8]), int(g[9] or 2))
    return standard, ete, debut, fin


def jour_regle(annee, mois, semaine, jour):
    """Le jour (0 dimanche) de rang semaine (5 : le dernier) du mois."""
    if semaine == 5:
        d = datetime.date(annee + mois // 12, mois % 12 + 1, 1) - datetime.timedelta(days=1)
        while d.isoweekday() % 7 != jour:
            d -= datetime.timedelta(days=1)
        return d
    d = datetime.date(annee, mois, 1)
    while d.isoweekday() % 7 != jour:
        d += datetime.timedelta(days=1)
    return d + datetime.timedelta(days=7 * (semaine - 1))


def changements_regle(regle, annee):
    """Les changements d'une année selon la règle : (heure légale d'avant, ancien, nouveau)."""
    standard, ete, debut, fin = regle
    sortie = []
    for (mois, semaine, jour, heure), avant, apres in ((debut, standard, ete), (fin, ete, standard)):
        d = jour_regle(annee, mois, semaine, jour)
        sortie.append((datetime.datetime(d.year, d.month, d.day, heure), avant, apres))
    return sorted(sortie)


def annee_regle(nom):
    """Première année depuis laquelle le fuseau suit sa règle sans fin, jusqu'à la fin du relevé."""
    regle = regle_sans_fin(nom)
    _, liste = changements(nom)
    par_annee = {}
    for instant, ancien, nouveau in liste:
        local = a_la_minute((instant + ancien).replace(tzinfo=None))
        par_annee.setdefault(local.year, []).append((local, ancien.total_seconds(), nouveau.total_seconds()))
    annee = FIN_RELEVE
    while par_annee.get(annee - 1, []) == changements_regle(regle, annee - 1):
        annee -= 1
    if annee == FIN_RELEVE:
        raise ValueError("%s ne suit pas sa règle sans fin avant %d" % (nom, FIN_RELEVE))
    return annee


def texte_hmn(secondes):
    return "%g" % round(hmn(secondes), 2)


def periode_regle(nom):
    """Ce que la dernière période d'un fuseau porte : son décalage fixe (secondes), ou
    (code, paramètres) de sa règle d'heure d'été."""
    standard, ete, debut, fin = regle_sans_fin(nom)
    if ete is None:
        return standard
    (m1, s1, j1, h1), (m2, s2, j2, h2) = debut, fin
    if s2 not in (1, 5):
        raise ValueError("%s : fin de l'heure d'été ni le premier ni le dernier jour du mois" % nom)
    communs = [texte_hmn(standard), texte_hmn(ete), str(j1 + 1), str(m1), str(m2), str(h1), str(h2)]
    if s1 == 5 and s2 == 5:
        return (-200, ",".join(communs))
    if s1 == 5:
        raise ValueError("%s : début le dernier jour, fin le premier : aucune règle ne le dit" % nom)
    return (-275, ",".join(communs + [str(s1), "d" if s2 == 5 else "p"]))


def valeur_a(intervalles, d):
    v = intervalles[0][1]
    for debut, val in intervalles:
        if debut <= d:
            v = val
        else:
            break
    return v


def surcharge(intervalles, a, b, valeur):
    """Les mêmes intervalles, avec la valeur donnée de a (inclus) à b (exclu)."""
    bornes = sorted({d for d, _ in intervalles} | {a, b})
    return [(d, valeur if a <= d < b else valeur_a(intervalles, d)) for d in bornes]


def periodes(zones):
    """Fusionne les intervalles des zones ({clé: intervalles}) en périodes [(début, fin, {clé: valeur})],
    les périodes voisines de mêmes valeurs réunies."""
    bornes = sorted({d for iv in zones.values() for d, _ in iv} | {FIN})
    bornes = [d for d in bornes if d <= FIN]
    sortie = []
    for debut, fin in zip(bornes, bornes[1:]):
        valeurs = {cle: valeur_a(iv, debut) for cle, iv in zones.items()}
        if sortie and sortie[-1][2] == valeurs:
            sortie[-1] = (sortie[-1][0], fin, valeurs)
        else:
            sortie.append((debut, fin, valeurs))
    return sortie


def hmn(secondes):
    if secondes is AUCUN:
        return -100
    signe = -1 if secondes < 0 else 1
    minutes = round(abs(secondes) / 60)
    return signe * (minutes // 60 + (minutes % 60) / 100)


def texte_date(d):
    return "%04d-%02d-%02d %02d:%02d" % (d.year, d.month, d.day, d.hour, d.minute)


def sql_texte(t):
    return "NULL" if t is None else "'" + t.replace("'", "''") + "'"


def ligne(debut, fin, decalage, zone=None, comment=None, correction=None):
    return "INSERT INTO DECALAGE VALUES ('%s', '%s', %s, %s, %s, %s);" % (
        texte_date(debut), texte_date(fin), ("%.2f" % decalage), sql_texte(zone), sql_texte(comment),
        sql_texte(correction))


def lignes_periodes(liste, legendes, regles=None):
    """Lignes DECALAGE. regles : [(début, fin, {clé: décalage en secondes ou (code, paramètres)})]
    qui remplacent les périodes relevées à partir du premier début."""
    debut_regles = regles[0][0] if regles else FIN
    relevees = [(debut, min(fin, debut_regles), valeurs) for debut, fin, valeurs in liste if debut < debut_regles]
    sortie = []
    for debut, fin, valeurs in relevees + (regles or []):
        distinctes = set(valeurs.values())
        if len(distinctes) == 1:
            v = distinctes.pop()
            if isinstance(v, tuple):
                sortie.append(ligne(debut, fin, v[0], comment=v[1]))
            else:
                sortie.append(ligne(debut, fin, hmn(v)))
        else:
            captions = ",".join(legendes[c] for c in sorted(valeurs))
            for cle in sorted(valeurs):
                v = valeurs[cle]
                if isinstance(v, tuple):
                    sortie.append(ligne(debut, fin, v[0], cle, captions, correction=v[1]))
                else:
                    sortie.append(ligne(debut, fin, hmn(v), cle, captions))
    return sortie


def minutes_longitude(longitude):
    """Décalage h.mn d'une longitude en degrés (4 minutes par degré, est positif)."""
    minutes = round(abs(longitude) * 4)
    signe = -1 if longitude < 0 else 1
    return signe * (minutes // 60 + (minutes % 60) / 100)


def ecrit_pays(nom, titre, lignes_decalage, villes):
    chemin = os.path.join(os.path.dirname(os.path.abspath(__file__)), nom + ".sql")
    with open(chemin, "w", encoding="utf-8") as f:
        f.write("-- %s : périodes d'heure légale et villes. Écrit par GenerePays.py.\n" % titre)
        f.write("CREATE TABLE DECALAGE (\n    debut TEXT,\n    fin TEXT,\n    decalage REAL,\n"
                "    ZONE TEXT,\n    comment TEXT,\n    correction TEXT\n);\n")
        f.write("BEGIN;\n")
        f.write("\n".join(lignes_decalage) + "\n")
        f.write("COMMIT;\n")
        f.write('CREATE TABLE "%s" (\n    Ville TEXT,\n    decalage REAL,\n    numville INTEGER,\n'
                "    NumPays INTEGER\n);\n" % nom)
        for i, (ville, longitude, zone) in enumerate(villes, start=1):
            f.write('INSERT INTO "%s" (Ville, decalage, numville, NumPays) VALUES (%s, %.2f, %d, %d);\n'
                    % (nom, sql_texte(ville), minutes_longitude(longitude), i, zone))


# Règles européennes communes : dernier dimanche de mars à 2 h, fin le dernier dimanche de
# septembre (jusqu'en 1995) puis d'octobre, à 3 h d'été.
REGLES_EUROPE = [
    (datetime.datetime(1981, 1, 1), datetime.datetime(1996, 1, 1), {"": (-200, "1,2,1,3,9,2,3")}),
    (datetime.datetime(1996, 1, 1), FIN, {"": (-200, "1,2,1,3,10,2,3")}),
]


def regles_europe(fuseau):
    """Les règles européennes, la dernière vérifiée sur la règle sans fin du fuseau."""
    if periode_regle(fuseau) != REGLES_EUROPE[-1][2][""] or annee_regle(fuseau) > 1996:
        raise ValueError("%s ne suit plus la règle européenne" % fuseau)
    return REGLES_EUROPE

D = datetime.datetime


def france():
    paris = intervalles_fuseau("Europe/Paris", D(1891, 3, 16))
    # Zone libre : heure d'été française jusqu'au 6 octobre 1940, puis heure de Greenwich jusqu'au
    # passage à l'heure allemande le 5 mai 1941.
    libre = surcharge(paris, D(1940, 6, 14, 23), D(1940, 10, 6), 3600)
    libre = surcharge(libre, D(1940, 10, 6), D(1941, 5, 5), 0)
    # Alsace-Moselle et poches de l'Atlantique, encore occupées : heure d'hiver allemande dès le
    # 2 octobre 1944, quand la France libérée garde l'heure d'été jusqu'au 8.
    occupee = surcharge(paris, D(1944, 10, 2, 3), D(1944, 10, 8, 1), 3600)
    legendes = {"1": "1 Zone nord (occupée en 1940)", "2": "2 Zone sud (libre en 1940)",
                "3": "3 Alsace-Moselle et poches de l'Atlantique"}
    liste = periodes({"1": paris, "2": libre, "3": occupee})
    villes = [
        ("Paris", 2.35, 1), ("Marseille", 5.37, 2), ("Lyon", 4.83, 2), ("Toulouse", 1.44, 2),
        ("Nice", 7.27, 2), ("Nantes", -1.55, 1), ("Strasbourg", 7.75, 3), ("Montpellier", 3.88, 2),
        ("Bordeaux", -0.58, 1), ("Lille", 3.06, 1), ("Rennes", -1.68, 1), ("Reims", 4.03, 1),
        ("Le Havre", 0.11, 1), ("Saint-Étienne", 4.39, 2), ("Toulon", 5.93, 2), ("Grenoble", 5.72, 2),
        ("Dijon", 5.04, 1), ("Angers", -0.55, 1), ("Nîmes", 4.36, 2), ("Clermont-Ferrand", 3.08, 2),
        ("Le Mans", 0.20, 1), ("Aix-en-Provence", 5.45, 2), ("Brest", -4.49, 1), ("Tours", 0.69, 1),
        ("Amiens", 2.30, 1), ("Limoges", 1.26, 2), ("Perpignan", 2.90, 2), ("Metz", 6.18, 3),
        ("Besançon", 6.02, 1), ("Orléans", 1.91, 1), ("Rouen", 1.10, 1), ("Mulhouse", 7.34, 3),
        ("Caen", -0.37, 1), ("Nancy", 6.18, 1), ("Avignon", 4.81, 2), ("Poitiers", 0.34, 1),
        ("Pau", -0.37, 2), ("La Rochelle", -1.15, 3), ("Ajaccio", 8.74, 2), ("Bastia", 9.45, 2),
        ("Vichy", 3.43, 2), ("Lorient", -3.37, 3), ("Saint-Nazaire", -2.21, 3), ("Dunkerque", 2.38, 3),
        ("Colmar", 7.36, 3), ("Bayonne", -1.47, 1), ("Calais", 1.86, 1), ("Chartres", 1.49, 1),
        ("Troyes", 4.08, 1), ("Valence", 4.89, 2), ("Annecy", 6.13, 2), ("Chambéry", 5.92, 2),
        ("Cherbourg", -1.62, 1), ("Quimper", -4.10, 1), ("Belfort", 6.86, 1), ("Versailles", 2.13, 1),
    ]
    ecrit_pays("France", "France", lignes_periodes(liste, legendes, regles_europe("Europe/Paris")), villes)


def pays_europeen(nom, fuseau, debut_legal, villes):
    liste = periodes({"": intervalles_fuseau(fuseau, debut_legal)})
    ecrit_pays(nom, nom, lignes_periodes(liste, {}, regles_europe(fuseau)), [(v, l, 0) for v, l in villes])


def belgique():
    pays_europeen("Belgique", "Europe/Brussels", D(1880, 1, 1), [
        ("Bruxelles", 4.35), ("Anvers", 4.40), ("Gand", 3.72), ("Charleroi", 4.44), ("Liège", 5.57),
        ("Bruges", 3.22), ("Namur", 4.87), ("Louvain", 4.70), ("Mons", 3.95), ("Malines", 4.48),
        ("Alost", 4.04), ("Courtrai", 3.26), ("Hasselt", 5.34), ("Ostende", 2.92), ("Tournai", 3.39),
        ("Arlon", 5.82), ("Verviers", 5.86), ("Wavre", 4.61), ("Bastogne", 5.72), ("Spa", 5.87)])


def suisse():
    pays_europeen("Suisse", "Europe/Zurich", None, [
        ("Zurich", 8.54), ("Genève", 6.14), ("Bâle", 7.59), ("Lausanne", 6.63), ("Berne", 7.45),
        ("Winterthour", 8.72), ("Lucerne", 8.31), ("Saint-Gall", 9.38), ("Lugano", 8.95), ("Bienne", 7.25),
        ("Thoune", 7.63), ("Fribourg", 7.16), ("Neuchâtel", 6.93), ("Sion", 7.36), ("Coire", 9.53),
        ("Schaffhouse", 8.63), ("La Chaux-de-Fonds", 6.83), ("Montreux", 6.91), ("Delémont", 7.34),
        ("Bellinzone", 9.02)])


def luxembourg():
    pays_europeen("Luxembourg", "Europe/Luxembourg", None, [
        ("Luxembourg", 6.13), ("Esch-sur-Alzette", 5.98), ("Differdange", 5.89), ("Dudelange", 6.09),
        ("Ettelbruck", 6.10), ("Diekirch", 6.16), ("Wiltz", 5.93), ("Echternach", 6.42), ("Remich", 6.37),
        ("Clervaux", 6.03), ("Vianden", 6.21), ("Mersch", 6.11)])


def canada():
    fuseaux = {
        "1": ("1 Terre-Neuve", "America/St_Johns", D(1884, 1, 1)),
        "2": ("2 Atlantique", "America/Halifax", None),
        "3": ("3 Est", "America/Toronto", None),
        "4": ("4 Centre", "America/Winnipeg", None),
        "5": ("5 Saskatchewan", "America/Regina", None),
        "6": ("6 Rocheuses", "America/Edmonton", None),
        "7": ("7 Pacifique", "America/Vancouver", None),
    }
    zones = {cle: intervalles_fuseau(f, d) for cle, (_, f, d) in fuseaux.items()}
    legendes = {cle: l for cle, (l, _, _) in fuseaux.items()}
    villes = [
        ("St. John's", -52.71, 1), ("Corner Brook", -57.95, 1), ("Gander", -54.61, 1),
        ("Halifax", -63.57, 2), ("Sydney (Nouvelle-Écosse)", -60.19, 2), ("Moncton", -64.78, 2),
        ("Saint-Jean (Nouveau-Brunswick)", -66.06, 2), ("Fredericton", -66.64, 2),
        ("Charlottetown", -63.13, 2), ("Montréal", -73.57, 3), ("Québec", -71.21, 3), ("Toronto", -79.38, 3),
        ("Ottawa", -75.70, 3), ("Hamilton", -79.87, 3), ("Sherbrooke", -71.89, 3),
        ("Trois-Rivières", -72.55, 3), ("Gatineau", -75.70, 3), ("Saguenay", -71.07, 3),
        ("Sudbury", -80.99, 3), ("Windsor", -83.02, 3), ("London (Ontario)", -81.25, 3),
        ("Kingston", -76.48, 3), ("Thunder Bay", -89.25, 3), ("Winnipeg", -97.14, 4), ("Brandon", -99.95, 4),
        ("Regina", -104.62, 5), ("Saskatoon", -106.67, 5), ("Edmonton", -113.49, 6), ("Calgary", -114.07, 6),
        ("Lethbridge", -112.84, 6), ("Vancouver", -123.12, 7), ("Victoria", -123.37, 7),
        ("Kelowna", -119.50, 7)]
    # Les changements relevés jusqu'à ce que chaque zone suive sa règle sans fin, puis ces règles.
    depuis = D(max(annee_regle(f) for _, f, _ in fuseaux.values() if regle_sans_fin(f)[1] is not None), 1, 1)
    regles = [(depuis, FIN, {cle: periode_regle(f) for cle, (_, f, _) in fuseaux.items()})]
    ecrit_pays("Canada", "Canada", lignes_periodes(periodes(zones), legendes, regles), villes)


def vietnam():
    sud = intervalles_fuseau("Asia/Ho_Chi_Minh", D(1906, 7, 1))
    # Le Nord garde l'heure de l'Indochine (7 h) quand le Sud passe à 8 h de 1960 à 1975.
    nord = surcharge(sud, D(1959, 12, 31, 23), D(1975, 6, 13), 7 * 3600)
    legendes = {"1": "1 Nord", "2": "2 Sud"}
    villes = [
        ("Hà Nội", 105.85, 1), ("Hải Phòng", 106.68, 1), ("Nam Định", 106.17, 1), ("Vinh", 105.68, 1),
        ("Thái Nguyên", 105.84, 1), ("Lạng Sơn", 106.76, 1), ("Hạ Long", 107.08, 1),
        ("Điện Biên Phủ", 103.02, 1), ("Thanh Hóa", 105.78, 1), ("Huế", 107.59, 2), ("Đà Nẵng", 108.22, 2),
        ("Hội An", 108.33, 2), ("Quy Nhơn", 109.22, 2), ("Nha Trang", 109.19, 2), ("Đà Lạt", 108.44, 2),
        ("Buôn Ma Thuột", 108.05, 2), ("Hô-Chi-Minh-Ville", 106.70, 2), ("Biên Hòa", 106.82, 2),
        ("Vũng Tàu", 107.08, 2), ("Cần Thơ", 105.78, 2), ("Mỹ Tho", 106.36, 2), ("Rạch Giá", 105.08, 2),
        ("Phan Thiết", 108.10, 2), ("Pleiku", 108.00, 2)]
    ecrit_pays("Viêt Nam", "Viêt Nam", lignes_periodes(periodes({"1": nord, "2": sud}), legendes), villes)


def chine():
    liste = periodes({"": intervalles_fuseau("Asia/Shanghai", None)})
    villes = [
        ("Pékin", 116.41), ("Shanghai", 121.47), ("Canton", 113.26), ("Shenzhen", 114.06), ("Tianjin", 117.20),
        ("Chongqing", 106.55), ("Chengdu", 104.07), ("Wuhan", 114.31), ("Nankin", 118.80), ("Xi'an", 108.94),
        ("Hangzhou", 120.16), ("Shenyang", 123.43), ("Harbin", 126.53), ("Dalian", 121.61),
        ("Qingdao", 120.38), ("Jinan", 117.00), ("Zhengzhou", 113.63), ("Changsha", 112.94),
        ("Kunming", 102.83), ("Fuzhou", 119.30), ("Xiamen", 118.09), ("Nanning", 108.37), ("Guiyang", 106.63),
        ("Lanzhou", 103.83), ("Hohhot", 111.75), ("Ürümqi", 87.62), ("Lhassa", 91.11), ("Taiyuan", 112.55),
        ("Shijiazhuang", 114.51), ("Changchun", 125.32)]
    ecrit_pays("Chine", "Chine", lignes_periodes(liste, {}), [(v, l, 0) for v, l in villes])


if __name__ == "__main__":
    france()
    belgique()
    suisse()
    luxembourg()
    canada()
    vietnam()
    chine()
