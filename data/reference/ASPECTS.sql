-- Table ASPECTS : règles d'interprétation et textes fixes des rapports.
-- Ordre : rang de la ligne, clé de la table ; les lignes se lisent dans cet ordre, et les règles
-- d'une même sorte et d'un même secteur se suivent (les parcours s'arrêtent à la première ligne
-- d'une autre sorte ou d'un autre secteur).
-- TypeAspect : 1 règles de secteur par les astres primaires, 2 significations des astres d'un
-- secteur, 3 combinaisons d'une période, 100 texte des ancêtres d'un astre (combinaison = son
-- numéro) ; -1 textes du thème médical (numaspect 0 à 4), -2 à -10 rapports d'éléments
-- (numaspect = code de relation 0 à 5, 0 quand un terme n'a pas d'élément), -11 page de garde
-- des rapports, -12 introduction de l'uranologie.
-- Rangs : 1100 à 1934 pour la sorte 1 (dans les fichiers ASPECTS_secteurs_*.sql),
-- 2000 pour la sorte 2, 5000 pour la sorte 3, 8000 pour la sorte 100, 9000 pour les textes fixes.
-- Les rapports d'éléments suivent le cycle d'engendrement (Eau → Bois → Feu → Terre → Métal)
-- et de contrôle de la tradition vietnamienne courante (ngũ hành sinh khắc) ; la qualité
-- cosmique suit la règle « âm dương thuận lý » : cohérente pour un homme né une année Yang ou une
-- femme née une année Yin. Les textes fixes s'écrivent tels quels, sans marque d'astre.
CREATE TABLE ASPECTS (
    Ordre INTEGER PRIMARY KEY,
    TypeAspect INTEGER NOT NULL,
    numaspect INTEGER,
    combinaison TEXT,
    Exclusion TEXT,
    Description TEXT
);

-- Les règles de secteur (sorte 1) sont dans ASPECTS_secteurs_1_6.sql et ASPECTS_secteurs_7_13.sql,
-- lus après ce fichier.

-- Significations des astres d'un secteur (sorte 2). Chaque secteur lit aussi un cycle de douze
-- astres dont chaque palais porte un (cycle de longévité, du Grand Maître de l'Année ou du
-- Lettré, selon la lecture d'école du secteur) : tout palais y trouve au moins une signification.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, combinaison, Exclusion, Description) VALUES
(2000, 2, 201, 'S1,P0,A58,A30', NULL, 'Les deux Assistants au Destin entourent le natif d''aides fidèles : il sait déléguer et on le seconde volontiers.'),
(2001, 2, 202, 'S1,P0,A110,A109', NULL, 'Les deux Lettres au Destin donnent l''intelligence, l''éloquence et le goût des arts et des études.'),
(2002, 2, 203, 'S1,P0,A15,A16', NULL, 'Le Vide et la Rapine au Destin font une vie de hauts et de bas, des idées hors du commun et le détachement des biens.'),
(2003, 2, 204, 'S1,P0,A15', '203', 'Le Vide terrestre au Destin pousse vers des projets idéalistes, parfois irréalisables ; il détache le natif des biens matériels.'),
(2004, 2, 205, 'S1,P0,A32', NULL, 'Le Bélier Fougueux au Destin donne un caractère tranchant, courageux et impatient, exposé aux blessures.'),
(2005, 2, 206, 'S1,P0,A11', NULL, 'La Fleur de Pêcher au Destin donne du charme et attire l''amour et la sympathie.'),
(2006, 2, 207, 'S1,P0,A36', NULL, 'Le Gardien des Biens au Destin donne la prudence, le sens de l''épargne et une vie matérielle assurée.'),
(2007, 2, 208, 'S1,P0,A66', NULL, 'Le Grand Maître de l''Année au Destin donne une parole qui porte et un sens aigu de la justice ; le natif juge vite et se fait des adversaires.'),
(2008, 2, 209, 'S1,P0,A97', NULL, 'Le Jeune Yang au Destin donne de la gaieté, de l''intelligence et une chance discrète qui ouvre des portes.'),
(2009, 2, 210, 'S1,P0,A60', NULL, 'La Porte du Deuil au Destin rend le natif grave, souvent éprouvé tôt par une perte, et porté à la mélancolie.'),
(2010, 2, 211, 'S1,P0,A96', NULL, 'Le Jeune Yin au Destin donne de la douceur, de la discrétion et une bonté qui attire la sympathie.'),
(2011, 2, 212, 'S1,P0,A54', NULL, 'Le Sceau du Juge au Destin fait un caractère droit, attaché aux règles, mais exposé aux litiges.'),
(2012, 2, 213, 'S1,P0,A103', NULL, 'La Tablette Funèbre au Destin rend le natif soucieux et sujet aux contrariétés familiales.'),
(2013, 2, 214, 'S1,P0,A106', NULL, 'La Rupture de l''Année au Destin donne un esprit d''opposition : le natif conteste, rompt et recommence.'),
(2014, 2, 215, 'S1,P0,A37', NULL, 'La Vertu du Dragon au Destin protège : les conflits s''apaisent et les épreuves trouvent une issue.'),
(2015, 2, 216, 'S1,P0,A3', NULL, 'Le Tigre Blanc au Destin donne de l''audace et une autorité qui s''impose, avec des risques de blessure.'),
(2016, 2, 217, 'S1,P0,A50', NULL, 'La Vertu Heureuse au Destin donne un caractère bienveillant et une protection qui vient de la lignée.'),
(2017, 2, 218, 'S1,P0,A18', NULL, 'Le Visiteur Funèbre au Destin rend le natif sensible aux tristesses d''autrui et sujet aux nouvelles fâcheuses.'),
(2018, 2, 219, 'S1,P0,A100', NULL, 'La Tablette Directe au Destin fait un esprit indépendant, qui suit sa propre voie sans attendre d''aide.'),
(2019, 2, 220, 'S2,P0,A78', NULL, 'Le Chef Céleste aux Parents annonce des parents influents ou des protecteurs âgés qui ouvrent la voie au natif.'),
(2020, 2, 221, 'S2,P0,A94', NULL, 'Le Sommet Céleste aux Parents annonce l''appui d''une mère ou d''une protectrice bienveillante.'),
(2021, 2, 222, 'S2,P0,A103', NULL, 'La Tablette Funèbre aux Parents signale un deuil dans la famille des parents ou une santé parentale fragile.'),
(2022, 2, 223, 'S2,P0,A3', NULL, 'Le Tigre Blanc aux Parents signale une autorité parentale sévère et des conflits de génération.'),
(2023, 2, 224, 'S2,P0,A66', NULL, 'Le Grand Maître de l''Année aux Parents annonce un père ou une mère autoritaire, dont la parole fait loi.'),
(2024, 2, 225, 'S2,P0,A97', NULL, 'Le Jeune Yang aux Parents donne des parents gais et ouverts, qui encouragent l''initiative.'),
(2025, 2, 226, 'S2,P0,A60', NULL, 'La Porte du Deuil aux Parents signale un deuil précoce dans la famille parentale.'),
(2026, 2, 227, 'S2,P0,A96', NULL, 'Le Jeune Yin aux Parents annonce une mère douce et une enfance protégée.'),
(2027, 2, 228, 'S2,P0,A54', NULL, 'Le Sceau du Juge aux Parents annonce des parents exigeants, attachés aux principes et à l''ordre.'),
(2028, 2, 229, 'S2,P0,A103', NULL, 'La Tablette Funèbre aux Parents signale des soucis de santé chez les parents vieillissants.'),
(2029, 2, 230, 'S2,P0,A106', NULL, 'La Rupture de l''Année aux Parents annonce des désaccords ouverts et une indépendance gagnée de haute lutte.'),
(2030, 2, 231, 'S2,P0,A37', NULL, 'La Vertu du Dragon aux Parents promet des parents bienveillants dont la protection dure.'),
(2031, 2, 232, 'S2,P0,A3', NULL, 'Le Tigre Blanc aux Parents signale une éducation dure et un parent au tempérament emporté.'),
(2032, 2, 233, 'S2,P0,A50', NULL, 'La Vertu Heureuse aux Parents annonce des parents heureux et une famille paisible.'),
(2033, 2, 234, 'S2,P0,A18', NULL, 'Le Visiteur Funèbre aux Parents signale des nouvelles tristes venues de la famille des parents.'),
(2034, 2, 235, 'S2,P0,A100', NULL, 'La Tablette Directe aux Parents annonce un parent distant ou un éloignement du foyer parental.'),
(2035, 2, 236, 'S3,P0,A50', NULL, 'La Vertu Heureuse à l''Individualité est un signe de protection ancestrale et de bonheur durable.'),
(2036, 2, 237, 'S3,P0,A23', NULL, 'Le Dais Fleuri à l''Individualité donne une inclination religieuse ou artistique, héritée de la lignée.'),
(2037, 2, 238, 'S3,P0,A79', NULL, 'Le Néant Céleste à l''Individualité invite au détachement et à la méditation ; la chance matérielle y est moindre.'),
(2038, 2, 239, 'S3,P0,A90', NULL, 'La Longévité Céleste à l''Individualité promet une longue vie et une vieillesse paisible.'),
(2039, 2, 240, 'S3,P0,A101', NULL, 'La Naissance à l''Individualité annonce une lignée vigoureuse et une chance qui se renouvelle.'),
(2040, 2, 241, 'S3,P0,A43', NULL, 'Le Bain à l''Individualité signale une lignée dispersée et une vie intérieure agitée dans la jeunesse.'),
(2041, 2, 242, 'S3,P0,A53', NULL, 'La Ceinture Officielle à l''Individualité rappelle des ancêtres ayant occupé des charges honorables.'),
(2042, 2, 243, 'S3,P0,A33', NULL, 'La Prise de Charge à l''Individualité donne une chance qui grandit avec les responsabilités assumées.'),
(2043, 2, 244, 'S3,P0,A13', NULL, 'L''Apogée à l''Individualité annonce une lignée à son sommet et une protection ancestrale forte.'),
(2044, 2, 245, 'S3,P0,A57', NULL, 'Le Déclin à l''Individualité signale une lignée qui a connu des jours meilleurs ; le natif peut la relever.'),
(2045, 2, 246, 'S3,P0,A5', NULL, 'La Maladie à l''Individualité appelle à prendre soin de sa paix intérieure et de sa santé morale.'),
(2046, 2, 247, 'S3,P0,A102', NULL, 'La Mort à l''Individualité invite au détachement et à la méditation sur la fin des choses.'),
(2047, 2, 248, 'S3,P0,A42', NULL, 'Le Tombeau à l''Individualité souligne l''importance des sépultures et du culte des ancêtres.'),
(2048, 2, 249, 'S3,P0,A108', NULL, 'L''Extinction à l''Individualité signale une lignée qui s''amenuise ; le natif doit fonder par lui-même.'),
(2049, 2, 250, 'S3,P0,A62', NULL, 'La Conception à l''Individualité annonce une chance qui se prépare lentement et mûrit tard.'),
(2050, 2, 251, 'S3,P0,A19', NULL, 'La Nourrice à l''Individualité promet une vieillesse entourée et des soins attentifs.'),
(2051, 2, 252, 'S4,P0,A36', NULL, 'Le Gardien des Biens aux Possessions conserve le patrimoine et rend la maison sûre.'),
(2052, 2, 253, 'S4,P0,A92', NULL, 'La Cuisine Céleste aux Possessions promet une maison accueillante, où l''on reçoit et où l''on mange bien.'),
(2053, 2, 254, 'S4,P0,A10', NULL, 'La Grande Perte aux Possessions signale des dépenses d''entretien et des biens qui s''usent vite.'),
(2054, 2, 255, 'S4,P0,A105', NULL, 'La Barre de Néant aux Possessions retarde l''acquisition d''une maison, qui vient plutôt après quarante ans.'),
(2055, 2, 256, 'S4,P0,A2', NULL, 'Le Lettré aux Possessions annonce une maison pleine de livres, où l''on étudie et travaille.'),
(2056, 2, 257, 'S4,P0,A39', NULL, 'L''Homme Fort aux Possessions donne des biens acquis par l''effort et des travaux menés soi-même.'),
(2057, 2, 258, 'S4,P0,A68', NULL, 'Le Dragon Vert aux Possessions annonce l''acquisition heureuse d''une maison ou d''un terrain.'),
(2058, 2, 259, 'S4,P0,A98', NULL, 'La Petite Perte aux Possessions signale de petites dépenses répétées d''entretien et de réparation.'),
(2059, 2, 260, 'S4,P0,A107', NULL, 'Le Général aux Possessions donne une maison imposante, tenue avec autorité.'),
(2060, 2, 261, 'S4,P0,A61', NULL, 'Le Rapport au Trône aux Possessions favorise les actes, les contrats et les titres de propriété.'),
(2061, 2, 262, 'S4,P0,A47', NULL, 'La Calomnie Volante aux Possessions signale des querelles de voisinage ou de succession.'),
(2062, 2, 263, 'S4,P0,A22', NULL, 'Le Génie de la Joie aux Possessions annonce des fêtes à la maison et un foyer gai.'),
(2063, 2, 264, 'S4,P0,A6', NULL, 'Le Porteur de Maladie aux Possessions signale une maison humide ou malsaine, à assainir.'),
(2064, 2, 265, 'S4,P0,A10', NULL, 'La Grande Perte aux Possessions met en garde contre la vente à perte ou les biens dilapidés.'),
(2065, 2, 266, 'S4,P0,A49', NULL, 'Les Soldats Cachés aux Possessions appellent à la vigilance contre les cambriolages et les vices cachés.'),
(2066, 2, 267, 'S4,P0,A55', NULL, 'Le Tribunal aux Possessions signale des litiges fonciers ou des démarches administratives longues.'),
(2067, 2, 268, 'S5,P0,A27', NULL, 'L''Autorité au Travail donne le pouvoir de décision et l''accès aux postes de commandement.'),
(2068, 2, 269, 'S5,P0,A56', NULL, 'Le Sceau du Royaume au Travail annonce des charges officielles, des signatures et des responsabilités publiques.'),
(2069, 2, 270, 'S5,P0,A82', NULL, 'Le Cheval Céleste au Travail favorise les métiers du mouvement, du transport et des échanges.'),
(2070, 2, 271, 'S5,P0,A24', NULL, 'La Renommée au Travail apporte des diplômes, des distinctions et une bonne réputation professionnelle.'),
(2071, 2, 272, 'S5,P0,A2', NULL, 'Le Lettré au Travail favorise les métiers du savoir, de l''écrit et du conseil.'),
(2072, 2, 273, 'S5,P0,A39', NULL, 'L''Homme Fort au Travail donne l''endurance et la réussite par l''effort physique ou la persévérance.'),
(2073, 2, 274, 'S5,P0,A68', NULL, 'Le Dragon Vert au Travail annonce des occasions heureuses et des promotions inattendues.'),
(2074, 2, 275, 'S5,P0,A98', NULL, 'La Petite Perte au Travail signale des dépenses professionnelles et des changements de poste fréquents.'),
(2075, 2, 276, 'S5,P0,A107', NULL, 'Le Général au Travail donne l''esprit de commandement et la réussite dans les postes de direction.'),
(2076, 2, 277, 'S5,P0,A61', NULL, 'Le Rapport au Trône au Travail favorise l''écriture, la diplomatie et les relations avec les autorités.'),
(2077, 2, 278, 'S5,P0,A47', NULL, 'La Calomnie Volante au Travail met en garde contre les rivalités et les rapports malveillants.'),
(2078, 2, 279, 'S5,P0,A22', NULL, 'Le Génie de la Joie au Travail rend l''activité plaisante et annonce des succès fêtés.'),
(2079, 2, 280, 'S5,P0,A6', NULL, 'Le Porteur de Maladie au Travail signale un surmenage et des contrariétés qui traînent.'),
(2080, 2, 281, 'S5,P0,A10', NULL, 'La Grande Perte au Travail annonce des investissements lourds ou des pertes dans les affaires.'),
(2081, 2, 282, 'S5,P0,A49', NULL, 'Les Soldats Cachés au Travail mettent en garde contre les concurrents dissimulés et les pièges.'),
(2082, 2, 283, 'S5,P0,A55', NULL, 'Le Tribunal au Travail signale des démêlés administratifs ou judiciaires liés au métier.'),
(2083, 2, 284, 'S6,P0,A58', NULL, 'L''Assistant de Gauche à l''Entourage annonce des collaborateurs dévoués, souvent des hommes.'),
(2084, 2, 285, 'S6,P0,A47', NULL, 'La Calomnie Volante à l''Entourage met en garde contre les médisances et les faux amis.'),
(2085, 2, 286, 'S6,P0,A26', NULL, 'La Prospérité à l''Entourage annonce des amis généreux et des associations profitables.'),
(2086, 2, 287, 'S6,P0,A49', NULL, 'Les Soldats Cachés à l''Entourage signalent des trahisons et des rivalités dissimulées.'),
(2087, 2, 288, 'S6,P0,A2', NULL, 'Le Lettré à l''Entourage annonce des amis instruits, de bon conseil.'),
(2088, 2, 289, 'S6,P0,A39', NULL, 'L''Homme Fort à l''Entourage donne des collaborateurs robustes et travailleurs.'),
(2089, 2, 290, 'S6,P0,A68', NULL, 'Le Dragon Vert à l''Entourage annonce des amis qui portent chance et des rencontres utiles.'),
(2090, 2, 291, 'S6,P0,A98', NULL, 'La Petite Perte à l''Entourage signale des dépenses pour les amis et de petits prêts non rendus.'),
(2091, 2, 292, 'S6,P0,A107', NULL, 'Le Général à l''Entourage annonce des collaborateurs ambitieux, qui veulent commander.'),
(2092, 2, 293, 'S6,P0,A61', NULL, 'Le Rapport au Trône à l''Entourage favorise les relations avec des gens influents.'),
(2093, 2, 294, 'S6,P0,A22', NULL, 'Le Génie de la Joie à l''Entourage promet des amitiés joyeuses et des réunions heureuses.'),
(2094, 2, 295, 'S6,P0,A6', NULL, 'Le Porteur de Maladie à l''Entourage signale des proches qui demandent aide et soins.'),
(2095, 2, 296, 'S6,P0,A10', NULL, 'La Grande Perte à l''Entourage met en garde contre les associés dépensiers.'),
(2096, 2, 297, 'S6,P0,A55', NULL, 'Le Tribunal à l''Entourage signale des différends avec des collaborateurs portés devant la justice.'),
(2097, 2, 298, 'S7,P0,A82', NULL, 'Le Cheval Céleste à la Vie Sociale promet des voyages heureux et une réussite hors du lieu de naissance.'),
(2098, 2, 299, 'S7,P0,A66', NULL, 'Le Grand Maître de l''Année à la Vie Sociale donne une parole écoutée, mais expose aux conflits publics.'),
(2099, 2, 300, 'S7,P0,A87', NULL, 'La Séduction Céleste à la Vie Sociale attire des rencontres plaisantes et des tentations lors des déplacements.'),
(2100, 2, 301, 'S7,P0,A28', NULL, 'L''Astre du Feu à la Vie Sociale demande de la prudence sur les routes et dans les voyages.'),
(2101, 2, 302, 'S7,P0,A97', NULL, 'Le Jeune Yang à la Vie Sociale promet des rencontres heureuses et une réputation qui grandit.'),
(2102, 2, 303, 'S7,P0,A60', NULL, 'La Porte du Deuil à la Vie Sociale annonce des déplacements pour des raisons familiales graves.'),
(2103, 2, 304, 'S7,P0,A96', NULL, 'Le Jeune Yin à la Vie Sociale donne une réputation discrète mais solide.'),
(2104, 2, 305, 'S7,P0,A54', NULL, 'Le Sceau du Juge à la Vie Sociale signale des démêlés administratifs lors des voyages ou à l''étranger.'),
(2105, 2, 306, 'S7,P0,A103', NULL, 'La Tablette Funèbre à la Vie Sociale met en garde contre les voyages aux périodes sombres.'),
(2106, 2, 307, 'S7,P0,A106', NULL, 'La Rupture de l''Année à la Vie Sociale annonce des conflits publics et des ruptures avec les relations.'),
(2107, 2, 308, 'S7,P0,A37', NULL, 'La Vertu du Dragon à la Vie Sociale protège en voyage et attire les appuis extérieurs.'),
(2108, 2, 309, 'S7,P0,A3', NULL, 'Le Tigre Blanc à la Vie Sociale donne une présence qui impressionne, avec des risques d''accident.'),
(2109, 2, 310, 'S7,P0,A50', NULL, 'La Vertu Heureuse à la Vie Sociale promet une bonne réputation et des voyages heureux.'),
(2110, 2, 311, 'S7,P0,A18', NULL, 'Le Visiteur Funèbre à la Vie Sociale annonce des visites tristes et des nouvelles de loin.'),
(2111, 2, 312, 'S7,P0,A100', NULL, 'La Tablette Directe à la Vie Sociale pousse à voyager seul et à réussir loin des siens.'),
(2112, 2, 313, 'S8,P0,A101', NULL, 'La Naissance à la Santé donne une constitution vigoureuse qui se rétablit vite.'),
(2113, 2, 314, 'S8,P0,A43', NULL, 'Le Bain à la Santé signale une sensibilité de la peau et des organes de la reproduction.'),
(2114, 2, 315, 'S8,P0,A53', NULL, 'La Ceinture Officielle à la Santé annonce une bonne résistance, mais des maux liés au surmenage professionnel.'),
(2115, 2, 316, 'S8,P0,A33', NULL, 'La Prise de Charge à la Santé donne une énergie solide tant que le natif respecte ses rythmes de repos.'),
(2116, 2, 317, 'S8,P0,A13', NULL, 'L''Apogée à la Santé donne une grande vitalité, dont l''excès mène à des inflammations et à l''hypertension.'),
(2117, 2, 318, 'S8,P0,A57', NULL, 'Le Déclin à la Santé annonce une vitalité qui baisse avec l''âge et demande de la modération.'),
(2118, 2, 319, 'S8,P0,A5', NULL, 'La Maladie à la Santé signale des indispositions fréquentes mais sans gravité, à soigner sans tarder.'),
(2119, 2, 320, 'S8,P0,A102', NULL, 'La Mort à la Santé invite à surveiller les reins et l''énergie vitale, et à ne pas négliger les maladies chroniques.'),
(2120, 2, 321, 'S8,P0,A42', NULL, 'Le Tombeau à la Santé signale des maladies qui s''installent lentement et des troubles digestifs.'),
(2121, 2, 322, 'S8,P0,A108', NULL, 'L''Extinction à la Santé annonce des périodes d''épuisement dont le natif se relève par le repos.'),
(2122, 2, 323, 'S8,P0,A62', NULL, 'La Conception à la Santé donne une santé délicate dans l''enfance, qui se fortifie ensuite.'),
(2123, 2, 324, 'S8,P0,A19', NULL, 'La Nourrice à la Santé protège : convalescences faciles et soins attentifs de l''entourage.'),
(2124, 2, 325, 'S9,P0,A36', NULL, 'Le Gardien des Biens aux Finances assure des revenus stables et une épargne constante.'),
(2125, 2, 326, 'S9,P0,A26', NULL, 'La Prospérité aux Finances fait venir l''argent facilement, par le commerce et les échanges.'),
(2126, 2, 327, 'S9,P0,A25', NULL, 'L''Obstacle aux Finances signale des dettes, des retards de paiement et des contrats mal négociés.'),
(2127, 2, 328, 'S9,P0,A16', NULL, 'La Rapine terrestre aux Finances met en garde contre le vol, la fraude et les investissements hasardeux.'),
(2128, 2, 329, 'S9,P0,A101', NULL, 'La Naissance aux Finances annonce des revenus qui commencent tôt et se développent régulièrement.'),
(2129, 2, 330, 'S9,P0,A43', NULL, 'Le Bain aux Finances signale des dépenses de plaisir et un argent qui file entre les doigts.'),
(2130, 2, 331, 'S9,P0,A53', NULL, 'La Ceinture Officielle aux Finances lie les revenus à une charge ou à un titre.'),
(2131, 2, 332, 'S9,P0,A33', NULL, 'La Prise de Charge aux Finances annonce des gains croissants à mesure que les responsabilités augmentent.'),
(2132, 2, 333, 'S9,P0,A13', NULL, 'L''Apogée aux Finances promet une période de grande aisance, qu''il faut savoir faire durer.'),
(2133, 2, 334, 'S9,P0,A57', NULL, 'Le Déclin aux Finances demande de la prudence : les revenus baissent si l''on ne les renouvelle pas.'),
(2134, 2, 335, 'S9,P0,A5', NULL, 'La Maladie aux Finances signale des revenus fragiles et des dépenses de santé.'),
(2135, 2, 336, 'S9,P0,A102', NULL, 'La Mort aux Finances annonce la fin d''une source de revenus et la nécessité d''en trouver une autre.'),
(2136, 2, 337, 'S9,P0,A42', NULL, 'Le Tombeau aux Finances favorise l''épargne et les biens mis de côté, parfois un héritage.'),
(2137, 2, 338, 'S9,P0,A108', NULL, 'L''Extinction aux Finances signale des périodes de gêne, dont le natif sort en changeant de voie.'),
(2138, 2, 339, 'S9,P0,A62', NULL, 'La Conception aux Finances annonce des projets d''argent qui mûrissent lentement.'),
(2139, 2, 340, 'S9,P0,A19', NULL, 'La Nourrice aux Finances promet des revenus soutenus par la famille ou par un protecteur.'),
(2140, 2, 341, 'S10,P0,A29', NULL, 'Le Phénix Rouge aux Progénitures annonce une naissance heureuse et des enfants aimables.'),
(2141, 2, 342, 'S10,P0,A74', NULL, 'La Joie Céleste aux Progénitures promet des réjouissances familiales liées aux enfants.'),
(2142, 2, 343, 'S10,P0,A62', NULL, 'La Conception aux Progénitures favorise la fécondité et les naissances.'),
(2143, 2, 344, 'S10,P0,A7', NULL, 'Le Veuf Solitaire aux Progénitures annonce peu d''enfants ou des enfants éloignés.'),
(2144, 2, 345, 'S10,P0,A101', NULL, 'La Naissance aux Progénitures annonce des enfants vigoureux et une famille qui s''agrandit.'),
(2145, 2, 346, 'S10,P0,A43', NULL, 'Le Bain aux Progénitures signale des enfants turbulents et des soucis d''éducation.'),
(2146, 2, 347, 'S10,P0,A53', NULL, 'La Ceinture Officielle aux Progénitures annonce des enfants sérieux qui obtiennent des postes honorables.'),
(2147, 2, 348, 'S10,P0,A33', NULL, 'La Prise de Charge aux Progénitures annonce des enfants qui prennent tôt leurs responsabilités.'),
(2148, 2, 349, 'S10,P0,A13', NULL, 'L''Apogée aux Progénitures promet des enfants brillants, source de fierté.'),
(2149, 2, 350, 'S10,P0,A57', NULL, 'Le Déclin aux Progénitures signale peu d''enfants ou des enfants venus tard.'),
(2150, 2, 351, 'S10,P0,A5', NULL, 'La Maladie aux Progénitures appelle à surveiller la santé des enfants en bas âge.'),
(2151, 2, 352, 'S10,P0,A102', NULL, 'La Mort aux Progénitures signale une naissance difficile ou un enfant éloigné.'),
(2152, 2, 353, 'S10,P0,A42', NULL, 'Le Tombeau aux Progénitures annonce des enfants réservés, attachés à la tradition familiale.'),
(2153, 2, 354, 'S10,P0,A108', NULL, 'L''Extinction aux Progénitures signale une descendance peu nombreuse.'),
(2154, 2, 355, 'S10,P0,A19', NULL, 'La Nourrice aux Progénitures favorise l''adoption ou les enfants élevés avec d''autres.'),
(2155, 2, 356, 'S11,P0,A11', NULL, 'La Fleur de Pêcher à l''Amour donne un conjoint séduisant et une union fondée sur l''attirance.'),
(2156, 2, 357, 'S11,P0,A29', NULL, 'Le Phénix Rouge à l''Amour annonce un mariage heureux, célébré avec éclat.'),
(2157, 2, 358, 'S11,P0,A52', NULL, 'La Veuve Solitaire à l''Amour signale une union tardive ou des périodes de solitude dans le couple.'),
(2158, 2, 359, 'S11,P0,A87', NULL, 'La Séduction Céleste à l''Amour met en garde contre l''infidélité et les passions passagères.'),
(2159, 2, 360, 'S11,P0,A101', NULL, 'La Naissance à l''Amour annonce une union qui commence tôt et grandit avec les années.'),
(2160, 2, 361, 'S11,P0,A43', NULL, 'Le Bain à l''Amour signale une vie sentimentale agitée et des tentations.'),
(2161, 2, 362, 'S11,P0,A53', NULL, 'La Ceinture Officielle à l''Amour annonce un conjoint sérieux, attaché à sa position.'),
(2162, 2, 363, 'S11,P0,A33', NULL, 'La Prise de Charge à l''Amour donne un conjoint actif, qui prend des responsabilités dans le couple.'),
(2163, 2, 364, 'S11,P0,A13', NULL, 'L''Apogée à l''Amour annonce un conjoint de caractère, brillant et parfois dominateur.'),
(2164, 2, 365, 'S11,P0,A57', NULL, 'Le Déclin à l''Amour signale une passion qui s''attiédit et demande à être entretenue.'),
(2165, 2, 366, 'S11,P0,A5', NULL, 'La Maladie à l''Amour annonce un conjoint à la santé fragile ou des soucis partagés.'),
(2166, 2, 367, 'S11,P0,A102', NULL, 'La Mort à l''Amour signale une séparation ou un deuil qui marque la vie de couple.'),
(2167, 2, 368, 'S11,P0,A42', NULL, 'Le Tombeau à l''Amour annonce une union discrète, tournée vers le foyer et la durée.'),
(2168, 2, 369, 'S11,P0,A108', NULL, 'L''Extinction à l''Amour signale des ruptures et des recommencements.'),
(2169, 2, 370, 'S11,P0,A62', NULL, 'La Conception à l''Amour favorise une union féconde et la venue rapide d''un enfant.'),
(2170, 2, 371, 'S11,P0,A19', NULL, 'La Nourrice à l''Amour promet un conjoint attentionné, qui prend soin du natif.'),
(2171, 2, 372, 'S12,P0,A58,A30', NULL, 'Les deux Assistants aux Collatéraux annoncent une fratrie unie, qui s''entraide dans les épreuves.'),
(2172, 2, 373, 'S12,P0,A10', NULL, 'La Grande Perte aux Collatéraux signale des dépenses engagées pour les frères et sœurs.'),
(2173, 2, 374, 'S12,P0,A74', NULL, 'La Joie Céleste aux Collatéraux promet des moments heureux partagés en famille.'),
(2174, 2, 375, 'S12,P0,A3', NULL, 'Le Tigre Blanc aux Collatéraux signale des rivalités et des querelles au sein de la fratrie.'),
(2175, 2, 376, 'S12,P0,A66', NULL, 'Le Grand Maître de l''Année aux Collatéraux annonce un frère ou une sœur qui domine la fratrie.'),
(2176, 2, 377, 'S12,P0,A97', NULL, 'Le Jeune Yang aux Collatéraux promet une fratrie gaie et solidaire.'),
(2177, 2, 378, 'S12,P0,A60', NULL, 'La Porte du Deuil aux Collatéraux signale la perte d''un frère ou d''une sœur, ou une séparation.'),
(2178, 2, 379, 'S12,P0,A96', NULL, 'Le Jeune Yin aux Collatéraux annonce des sœurs affectueuses et une entente paisible.'),
(2179, 2, 380, 'S12,P0,A54', NULL, 'Le Sceau du Juge aux Collatéraux signale des désaccords sur les affaires de famille.'),
(2180, 2, 381, 'S12,P0,A103', NULL, 'La Tablette Funèbre aux Collatéraux annonce des soucis de santé dans la fratrie.'),
(2181, 2, 382, 'S12,P0,A106', NULL, 'La Rupture de l''Année aux Collatéraux signale une brouille durable avec un frère ou une sœur.'),
(2182, 2, 383, 'S12,P0,A37', NULL, 'La Vertu du Dragon aux Collatéraux promet une fratrie qui se protège et se réconcilie.'),
(2183, 2, 384, 'S12,P0,A50', NULL, 'La Vertu Heureuse aux Collatéraux annonce des frères et sœurs heureux, qui réussissent.'),
(2184, 2, 385, 'S12,P0,A18', NULL, 'Le Visiteur Funèbre aux Collatéraux signale des nouvelles tristes concernant la fratrie.'),
(2185, 2, 386, 'S12,P0,A100', NULL, 'La Tablette Directe aux Collatéraux annonce des frères et sœurs indépendants et éloignés.');

-- Combinaisons d'une période (sorte 3) : partie natale - année d'étude - parties de palais.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, combinaison, Exclusion, Description) VALUES
(5000, 3, 501, 'N0-A0-VS1,T,C,A104,A83', NULL, 'Cette période met en valeur les qualités de commandement : le natif est appelé à prendre des responsabilités et doit s''y préparer.'),
(5001, 3, 502, 'N0-A0-VS1,SAM', NULL, 'Le Destin sans astre majeur rend le natif perméable aux influences de la période : il suit le mouvement des astres qui passent plus qu''il ne le dirige.'),
(5002, 3, 503, 'N0-A0-VS5,G1', NULL, 'Les Bâtisseurs rassemblés autour du Travail annoncent une période de construction professionnelle : création, promotion ou prise de direction.'),
(5003, 3, 504, 'N0-A0-VS9,(,A36,+,A26,)', NULL, 'Une source de revenus se consolide pendant cette période ; c''est le moment d''épargner et d''investir prudemment.'),
(5004, 3, 505, 'N0-A0-VS8,A75,E95', NULL, 'Le Châtiment Céleste sans le Médecin à la Santé demande une vigilance particulière : interventions, blessures ou traitements longs.'),
(5005, 3, 506, 'N0-A0-VS11,A11,A29', NULL, 'La Fleur de Pêcher et le Phénix Rouge réunis annoncent une rencontre amoureuse ou un mariage dans la période.'),
(5006, 3, 507, 'N0-A0-VS7,A82,E99', NULL, 'Le Cheval Céleste libre de la Barre de Coupe ouvre une période de voyages, de mutation ou de déménagement favorable.'),
(5007, 3, 508, 'H-A0-VS11,A52', NULL, 'Pour un homme, la Veuve Solitaire à l''Amour annonce dans la période un éloignement du conjoint ou une union mise à l''épreuve.'),
(5008, 3, 509, 'F-A0-VS11,A7', NULL, 'Pour une femme, le Veuf Solitaire à l''Amour annonce dans la période une solitude ou un conjoint absorbé par ailleurs.'),
(5009, 3, 510, 'N0-A0-VS1-T,G13', NULL, 'Les astres néfastes se concentrent sur les trigones du Destin : période de luttes, où la prudence et la patience sont les meilleures armes.'),
(5010, 3, 511, 'N0-A0-VS4,B4,A63', NULL, 'La Lune brillante aux Possessions favorise pendant la période un achat immobilier ou l''embellissement du foyer.'),
(5011, 3, 512, 'N0-A0-VS10,A62,E5', NULL, 'La Conception sans la Maladie aux Progénitures annonce une naissance ou une bonne nouvelle concernant les enfants.'),
(5012, 3, 513, 'N0-A0-VS12,A58,A30', NULL, 'Les frères et sœurs apportent leur aide pendant cette période.'),
(5013, 3, 514, 'N0-A0-VS2,A78', NULL, 'Un protecteur âgé ou haut placé soutient le natif pendant la période.'),
(5014, 3, 515, 'N0-A0-VS6,A47', NULL, 'Des rumeurs ou des intrigues dans l''entourage troublent la période ; le natif gagne à rester discret.'),
(5015, 3, 516, 'N0-A0-VS3,A23,A79', NULL, 'Le Dais Fleuri et le Néant Céleste à l''Individualité ouvrent une période de recherche spirituelle et de retraite.'),
(5016, 3, 517, 'N0-T1,T6-VS5,A27', NULL, 'Une année de tronc Giáp ou Kỷ renforce l''Autorité au Travail : une promotion ou une charge nouvelle se présente.'),
(5017, 3, 518, 'N0-A0-VS1,(,A15,+,A16,)', '510', 'Le Vide ou la Rapine terrestres au Destin rendent la période instable : projets qui tournent court, dépenses imprévues.');

-- Ancêtres et tombe, par astre (sorte 100) : lus au secteur de l'Individualité.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, combinaison, Exclusion, Description) VALUES
(8000, 100, NULL, '104', NULL, 'L''Empereur Pourpre évoque un ancêtre de rang élevé, chef de famille respecté ; la tombe est dans un lieu élevé et bien entretenu.'),
(8001, 100, NULL, '83', NULL, 'Le Trésor Céleste évoque un ancêtre qui a bâti le patrimoine familial ; la sépulture est solide et bien orientée.'),
(8002, 100, NULL, '111', NULL, 'Le Chant Martial évoque un ancêtre militaire ou commerçant, énergique et prospère ; la tombe est proche d''un lieu de passage.'),
(8003, 100, NULL, '93', NULL, 'Le Ministre Céleste évoque un ancêtre lettré ou fonctionnaire, apprécié pour sa droiture.'),
(8004, 100, NULL, '69', NULL, 'Les Sept Meurtres évoquent un ancêtre mort loin des siens ou de mort violente ; la tombe est isolée.'),
(8005, 100, NULL, '45', NULL, 'Le Briseur d''Armée évoque un ancêtre qui a quitté le pays natal ; la sépulture a été déplacée ou négligée.'),
(8006, 100, NULL, '34', NULL, 'L''Intègre évoque un ancêtre au caractère entier, mêlé à des affaires de justice ou d''administration.'),
(8007, 100, NULL, '67', NULL, 'Le Loup Avide évoque un ancêtre aux passions vives, artiste ou commerçant ; la tombe est près de l''eau.'),
(8008, 100, NULL, '70', NULL, 'Le Mécanisme Céleste évoque un ancêtre habile, artisan ou conseiller ; la tombe est entourée d''arbres.'),
(8009, 100, NULL, '63', NULL, 'La Lune évoque une aïeule bienveillante dont la protection accompagne le natif ; la tombe est proche d''un cours d''eau.'),
(8010, 100, NULL, '71', NULL, 'L''Enfant Céleste évoque un ancêtre paisible, mort jeune ou sans descendance directe.'),
(8011, 100, NULL, '81', NULL, 'La Poutre Céleste évoque un ancêtre guérisseur ou religieux ; la tombe est dans un lieu calme et protégé.'),
(8012, 100, NULL, '8', NULL, 'La Grande Porte évoque un ancêtre dont la mémoire s''est perdue ; la tombe est difficile à retrouver.'),
(8013, 100, NULL, '64', NULL, 'Le Soleil évoque un aïeul actif et renommé ; la tombe est exposée au soleil, sur un terrain dégagé.');

-- Thème médical : la qualité cosmique.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9001, -1, 0, 'La qualité cosmique compare la polarité de l''année de naissance au sexe du natif. Quand elles s''accordent, l''énergie circule dans le sens de la nature et le terrain se défend de lui-même ; quand elles s''opposent, le natif doit compenser par l''hygiène de vie ce que le ciel ne lui donne pas d''emblée.'),
(9002, -1, 1, 'Femme née une année Yin : l''énergie suit sa pente naturelle. Le terrain est réceptif et se régénère bien par le repos, le sommeil et une alimentation régulière ; les troubles viennent surtout des excès de fatigue et des émotions retenues, qu''il faut laisser s''exprimer.'),
(9003, -1, 2, 'Femme née une année Yang : l''énergie va à contre-courant de sa nature. Le terrain est actif mais s''épuise vite ; il demande des rythmes réguliers, des temps de retrait et une attention particulière aux organes qui travaillent trop, le foie et le cœur en premier.'),
(9004, -1, 3, 'Homme né une année Yang : l''énergie suit sa pente naturelle. Le terrain est robuste et réagit vite aux agressions ; le danger vient de l''abus de ses forces, du surmenage et des excès de table, que la constitution supporte longtemps avant de céder.'),
(9005, -1, 4, 'Homme né une année Yin : l''énergie va à contre-courant de sa nature. Le terrain manque de réserve et se refroidit facilement ; il gagne à l''exercice modéré, à la chaleur et à une nourriture tonique, et doit soigner sans tarder les maladies qui traînent.');

-- Rapport du tronc et de la branche de l'année de naissance (tronc = A, branche = B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9010, -2, 0, 'Le tronc ou la branche de l''année de naissance n''a pu être rapporté à un élément : le rapport entre la racine et la branche animale ne peut être établi.'),
(9011, -2, 1, 'Le tronc engendre la branche (can sinh chi) : le natif donne de lui-même à son entourage. Il est généreux, travailleur et serviable, mais ses efforts profitent d''abord aux autres ; il réussit par la peine qu''il se donne plus que par la chance.'),
(9012, -2, 2, 'La branche engendre le tronc (chi sinh can) : le milieu nourrit le natif. C''est le rapport le plus favorable : aides de la famille, occasions qui se présentent d''elles-mêmes, santé soutenue ; il lui reste à ne pas s''endormir sur ce qu''il reçoit.'),
(9013, -2, 3, 'Le tronc et la branche sont du même élément (can chi đồng hành) : la personnalité est d''une pièce. Le natif est constant, sûr de ses choix et difficile à détourner de sa voie ; la même force peut le rendre obstiné.'),
(9014, -2, 4, 'La branche contrôle le tronc (chi khắc can) : le milieu pèse sur le natif. Les débuts de la vie sont difficiles, les appuis manquent et les efforts rendent peu ; la réussite vient tard, après des épreuves qui forgent le caractère.'),
(9015, -2, 5, 'Le tronc contrôle la branche (can khắc chi) : le natif impose sa volonté à son milieu. Il est volontaire, entreprenant et souvent en lutte ; il obtient ce qu''il veut, mais au prix de tensions avec ses proches et d''une fatigue qu''il doit ménager.');

-- Rapport de l'élément du secteur de naissance (bureau, A) et de l'élément natal (B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9020, -3, 0, 'L''élément du bureau de naissance ou l''élément natal manque : le rapport entre le cadre de vie et la personne ne peut être établi.'),
(9021, -3, 1, 'Le bureau engendre l''élément natal (cục sinh mệnh) : le cadre de vie soutient la personne. Les circonstances servent le natif, ses projets trouvent un terrain prêt et sa santé est bien défendue ; c''est la configuration la plus heureuse.'),
(9022, -3, 2, 'L''élément natal engendre le bureau (mệnh sinh cục) : la personne nourrit son cadre de vie. Le natif donne beaucoup pour bâtir sa situation et s''épuise à soutenir les siens ; il réussit, mais par l''effort et le sacrifice.'),
(9023, -3, 3, 'Le bureau et l''élément natal sont du même élément : la personne et son cadre de vie s''accordent. Le natif se sent à sa place, avance sans heurts et garde ce qu''il a acquis ; il doit se garder de l''immobilisme.'),
(9024, -3, 4, 'L''élément natal contrôle le bureau (mệnh khắc cục) : la personne domine son cadre de vie. Le natif transforme son milieu par sa volonté ; la réussite est réelle, mais chaque conquête coûte et use les forces.'),
(9025, -3, 5, 'Le bureau contrôle l''élément natal (cục khắc mệnh) : le cadre de vie afflige la personne. Le natif rencontre des obstacles qui ne dépendent pas de lui, santé fragile, appuis qui se dérobent ; la patience, la prudence et l''aide des astres favorables sont ses recours.');

-- Rapport de l'élément d'un palais (Personnalité, Maturité, décennie : A) et de l'élément du natif (B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9030, -4, 0, 'L''élément de ce palais ou celui du natif manque : leur rapport ne peut être établi.'),
(9031, -4, 1, 'Le palais engendre l''élément du natif : ce domaine le nourrit. Ce qui s''y joue lui apporte des forces, des aides et des occasions ; il peut s''y appuyer sans crainte.'),
(9032, -4, 2, 'L''élément du natif engendre le palais : le natif nourrit ce domaine. Il y dépense son énergie et y donne plus qu''il ne reçoit ; les résultats viennent, mais à la mesure de l''effort fourni.'),
(9033, -4, 3, 'Le palais est du même élément que le natif : ce domaine lui ressemble. Il s''y sent chez lui et y agit avec aisance ; l''excès d''une même énergie peut pourtant le rendre rigide.'),
(9034, -4, 4, 'L''élément du natif contrôle le palais : le natif maîtrise ce domaine. Il y impose sa marque et en tire profit, au prix d''une vigilance constante et d''une certaine dureté.'),
(9035, -4, 5, 'Le palais contrôle l''élément du natif : ce domaine l''éprouve. Les difficultés y viennent de l''extérieur et contrarient ses efforts ; la prudence et la patience y valent mieux que l''affrontement.');

-- L'année d'étude : rapport des troncs (natal A, année B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9040, -5, 0, 'Le tronc natal ou celui de l''année étudiée n''a pu être rapporté à un élément : le rapport des troncs de l''année ne peut être établi.'),
(9041, -5, 1, 'Le tronc natal engendre le tronc de l''année : le natif donne de lui-même cette année. Il prend des initiatives, aide, investit ; l''année lui demande plus qu''elle ne lui rend, mais ce qu''il sème portera plus tard.'),
(9042, -5, 2, 'Le tronc de l''année engendre le tronc natal : l''année soutient le natif. Ses projets personnels trouvent appui, ses démarches aboutissent et sa réputation grandit ; c''est une année pour avancer.'),
(9043, -5, 3, 'Le tronc de l''année est du même élément que le tronc natal : l''année double les forces du natif. Sa volonté s''affirme et ses entreprises avancent, mais la concurrence se durcit et l''entêtement le guette.'),
(9044, -5, 4, 'Le tronc de l''année contrôle le tronc natal : l''année met la volonté du natif à l''épreuve. Oppositions, autorité contestée, projets retardés ; il vaut mieux consolider que se lancer.'),
(9045, -5, 5, 'Le tronc natal contrôle le tronc de l''année : le natif domine les circonstances de l''année. Il peut imposer ses vues et obtenir des résultats, au prix d''efforts soutenus et de tensions avec ceux qui lui résistent.');

-- L'année d'étude : rapport des branches (natale A, année B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9050, -6, 0, 'La branche natale ou celle de l''année étudiée n''a pu être rapportée à un élément : le rapport des branches de l''année ne peut être établi.'),
(9051, -6, 1, 'La branche natale engendre celle de l''année : le natif soutient son entourage cette année. Les siens comptent sur lui, les dépenses domestiques augmentent ; sa santé demande du repos.'),
(9052, -6, 2, 'La branche de l''année engendre la branche natale : l''année est douce au quotidien. La famille, le logement et la santé vont bien, et le natif reçoit des appuis concrets.'),
(9053, -6, 3, 'La branche de l''année est du même élément que la branche natale : l''année ressemble au natif. La vie matérielle est stable, les habitudes se renforcent ; l''année convient mieux pour entretenir que pour changer.'),
(9054, -6, 4, 'La branche de l''année contrôle la branche natale : l''année bouscule la vie matérielle. Déménagements subis, soucis domestiques, fatigue ; il faut surveiller la santé et éviter les engagements lourds.'),
(9055, -6, 5, 'La branche natale contrôle celle de l''année : le natif tient sa vie matérielle en main. Il peut changer de cadre, acquérir ou réorganiser, mais chaque changement se gagne par l''effort.');

-- L'année d'étude : rapport des éléments (année A, natal B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9060, -7, 0, 'L''élément de l''année étudiée ou l''élément natal manque : le rapport des éléments de l''année ne peut être établi.'),
(9061, -7, 1, 'L''élément de l''année engendre l''élément natal : l''année est porteuse. Les énergies du ciel vont dans le sens du natif ; c''est le moment de lancer ce qui lui tient à cœur.'),
(9062, -7, 2, 'L''élément natal engendre celui de l''année : l''année puise dans les forces du natif. Il avance, mais en donnant beaucoup ; il doit choisir ses combats et se ménager.'),
(9063, -7, 3, 'L''année est du même élément que le natif : ses forces sont doublées. L''année accentue ses qualités comme ses défauts ; la mesure est sa meilleure alliée.'),
(9064, -7, 4, 'L''élément natal contrôle celui de l''année : le natif maîtrise l''année. Il en tire parti par le travail et la décision ; les gains sont réels mais durement acquis.'),
(9065, -7, 5, 'L''élément de l''année contrôle l''élément natal : l''année est contraire. Les obstacles viennent du dehors, la santé est plus fragile ; prudence dans les affaires et dans les déplacements.');

-- Mois lunaire, jour et heure : rapport des troncs (natal A, période B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9070, -8, 0, 'Le tronc natal ou celui de la période n''a pu être rapporté à un élément : leur rapport ne peut être établi.'),
(9071, -8, 1, 'Le tronc natal engendre celui de la période : moment de donner. Le natif prend les devants, rend service et prépare l''avenir plus qu''il ne récolte.'),
(9072, -8, 2, 'Le tronc de la période engendre le tronc natal : moment favorable aux démarches. Rendez-vous, demandes et signatures trouvent un accueil bienveillant.'),
(9073, -8, 3, 'Le tronc de la période est du même élément que le tronc natal : moment d''affirmation. Le natif se sent sûr de lui ; attention à l''obstination et aux rivalités.'),
(9074, -8, 4, 'Le tronc de la période contrôle le tronc natal : moment de résistance. Les décisions se heurtent à des refus ; mieux vaut différer ce qui peut attendre.'),
(9075, -8, 5, 'Le tronc natal contrôle celui de la période : moment où le natif mène le jeu. Il peut trancher et conclure, en restant diplomate.');

-- Mois lunaire, jour et heure : rapport des branches (natale A, période B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9080, -9, 0, 'La branche natale ou celle de la période n''a pu être rapportée à un élément : leur rapport ne peut être établi.'),
(9081, -9, 1, 'La branche natale engendre celle de la période : le quotidien demande de la présence. Les proches et la maison occupent le natif.'),
(9082, -9, 2, 'La branche de la période engendre la branche natale : le quotidien est facile. Bon moment pour la santé, les achats et la vie de famille.'),
(9083, -9, 3, 'La branche de la période est du même élément que la branche natale : le quotidien reste égal. Rien ne presse ; les habitudes portent.'),
(9084, -9, 4, 'La branche de la période contrôle la branche natale : le quotidien se complique. Contretemps, petits soucis de santé ; éviter les déplacements inutiles.'),
(9085, -9, 5, 'La branche natale contrôle celle de la période : le natif organise son quotidien à sa guise. Bon moment pour ranger, réparer ou régler une affaire pratique.');

-- Mois lunaire, jour et heure : rapport des éléments (période A, natal B).
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9090, -10, 0, 'L''élément de la période ou l''élément natal manque : leur rapport ne peut être établi.'),
(9091, -10, 1, 'L''élément de la période engendre l''élément natal : période porteuse. Les énergies soutiennent le natif ; il peut agir avec confiance.'),
(9092, -10, 2, 'L''élément natal engendre celui de la période : période qui fatigue. Le natif donne de ses forces ; qu''il garde du temps pour récupérer.'),
(9093, -10, 3, 'La période est du même élément que le natif : période intense. Ce qu''il entreprend prend de l''ampleur, en bien comme en mal.'),
(9094, -10, 4, 'L''élément natal contrôle celui de la période : période maîtrisée. Le natif obtient ce qu''il cherche en s''y appliquant.'),
(9095, -10, 5, 'L''élément de la période contrôle l''élément natal : période contraire. Prudence, patience ; ne rien forcer.');

-- Page de garde des rapports et introduction de l'uranologie.
INSERT INTO ASPECTS (Ordre, TypeAspect, numaspect, Description) VALUES
(9100, -11, 0, 'Cette étude a été établie d''après la date, l''heure et le lieu de naissance que vous avez donnés, ramenés au temps solaire du lieu. Elle suit la méthode traditionnelle de l''astrologie chinoise et vietnamienne des étoiles : chaque palais du thème est lu avec ses astres, leurs éclats et leurs éléments. Les tendances qu''elle décrit ne sont pas des fatalités : elles éclairent un terrain, que chacun cultive à sa manière.'),
(9101, -12, 0, 'L''uranologie chinoise suit dans le ciel réel les cinq planètes visibles et quatre étoiles de référence au fil des saisons de l''année étudiée. Les anciens astronomes y lisaient l''accord ou le désaccord du ciel avec les affaires humaines : une planète qui rétrograde, s''attarde ou se lève avec le Soleil colore la saison qu''elle traverse. Les pages qui suivent relèvent ces mouvements, date par date, et en donnent le sens traditionnel.');
